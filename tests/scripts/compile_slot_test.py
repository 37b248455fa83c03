"""The compile slots CI's ThreadSanitizer build waits for: never more
commands at once than the folder's limit, and a raised limit lets the waiting
ones start."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "compile-slot.sh")

# Each command notes its start and end in the log, and holds its slot a while.
COMMAND = 'echo "+ $(date +%s.%N)" >> "$0"; sleep "$1"; echo "- $(date +%s.%N)" >> "$0"'


def most_at_once(log):
    events = []
    with open(log) as f:
        for line in f:
            sign, when = line.split()
            events.append((float(when), 1 if sign == "+" else -1))
    running = most = 0
    for _, step in sorted(events, key=lambda e: (e[0], e[1])):
        running += step
        most = max(most, running)
    return most, sum(1 for _, s in events if s > 0)


class CompileSlotTest(unittest.TestCase):
    def run_commands(self, limit, count, hold=0.4, raised=None, after=0.0):
        with tempfile.TemporaryDirectory() as work:
            slots = os.path.join(work, "slots")
            os.mkdir(slots)
            with open(os.path.join(slots, "limit"), "w") as f:
                f.write(limit)
            log = os.path.join(work, "log")
            started = time.monotonic()
            procs = [subprocess.Popen(["bash", SCRIPT, slots, "bash", "-c", COMMAND, log, str(hold)]) for _ in range(count)]
            if raised is not None:
                time.sleep(after)
                with open(os.path.join(slots, "limit"), "w") as f:
                    f.write(raised)
            for p in procs:
                self.assertEqual(p.wait(timeout=30), 0)
            return most_at_once(log) + (time.monotonic() - started,)

    def test_no_more_commands_run_at_once_than_the_limit(self):
        most, ran, _ = self.run_commands("2", 6)
        self.assertEqual(ran, 6)
        self.assertEqual(most, 2)

    def test_a_raised_limit_starts_the_waiting_commands(self):
        # Raised while the first still runs: the three waiting join it.
        most, ran, took = self.run_commands("1", 4, hold=1.5, raised="4", after=0.2)
        self.assertEqual((most, ran), (4, 4))
        self.assertLess(took, 2 * 1.5)

    def test_a_missing_or_damaged_limit_runs_one_at_a_time(self):
        for limit in ("", "x", "0", "-3"):
            with self.subTest(limit=limit):
                most, ran, _ = self.run_commands(limit, 3)
                self.assertEqual((most, ran), (1, 3))


if __name__ == "__main__":
    unittest.main()
