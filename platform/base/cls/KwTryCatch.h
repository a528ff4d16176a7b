#pragma once
// The crash guard of command callbacks. A callback catches whatever its work
// throws and hands it here with a rescue action (saving the current drawing);
// ExceptFun runs the rescue action, reports on the command line and answers
// how the exception ends. It never lets an exception out.
#include <exception>

// Filter results in the manner of structured exception handling.
#define EXCEPTION_EXECUTE_HANDLER 1
#define EXCEPTION_CONTINUE_SEARCH 0
#define EXCEPTION_CONTINUE_EXECUTION (-1)

class CKWTryCatch {
 public:
  typedef void (*RescueAction)();
  static CKWTryCatch* Instance();

  // Runs `rescue` (when given), reports the failure and answers
  // EXCEPTION_EXECUTE_HANDLER: the callback's handler ends the exception.
  int ExceptFun(std::exception_ptr exception, RescueAction rescue);

  // How many exceptions reached the guard (for tests).
  int HandledCount() const { return m_handled; }

 private:
  CKWTryCatch() = default;
  int m_handled = 0;
};
