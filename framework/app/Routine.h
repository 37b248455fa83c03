// A routine that the host resumes once per frame on the UI thread until it
// ends: MoveNext runs it up to its next frame wait and answers whether it
// goes on. Dispose stops it early; a disposed routine does nothing more.
#pragma once

namespace ardel::stage::ui {

class Routine {
 public:
  virtual ~Routine() = default;
  // Runs one step; false once the routine has ended.
  virtual bool MoveNext() = 0;
  virtual void Dispose() { disposed_ = true; }
  bool IsDisposed() const { return disposed_; }

 protected:
  bool disposed_ = false;
};

}  // namespace ardel::stage::ui
