#pragma once
// Puts a variable back to the value it had when the scope began, also when an exception leaves it.
namespace vantorel {

template <class T>
class TRestoreOnExit {
 public:
  explicit TRestoreOnExit(T& variable) : fVariable(variable), fSaved(variable) {}
  ~TRestoreOnExit() { fVariable = fSaved; }
  TRestoreOnExit(const TRestoreOnExit&) = delete;
  TRestoreOnExit& operator=(const TRestoreOnExit&) = delete;

 private:
  T& fVariable;
  T fSaved;
};

}  // namespace vantorel
