#!/usr/bin/env bash
# compile-slot.sh FOLDER COMMAND...: runs a build's compile or link once one
# of FOLDER's slots is free. FOLDER/limit holds how many may run at once; it
# is read again while a command waits, so that CI can widen a build when the
# tests beside it end and the memory they held is free. A slot is a lock on
# FOLDER/slot.N, held by the command (and what it runs) until it ends.
dir=$1
shift
while :; do
  limit=$(cat "$dir/limit" 2> /dev/null) || limit=1
  [[ $limit =~ ^[0-9]+$ ]] && ((limit > 0)) || limit=1
  for ((i = 0; i < limit; i++)); do
    exec 9> "$dir/slot.$i" || continue
    flock -n 9 && exec "$@"
  done
  exec 9>&-
  sleep 0.2
done
