#pragma once
// Stand-in for the social service the game reports its activations to: it records that it was
// initialised and every activation, and writes both to the log. Thread-safe, as the real one is.
#include <functional>
#include <mutex>

namespace engine {

class SocialService {
 public:
  bool IsInitialized() const;
  // Sets the service up; `onInitialized` runs once it is ready (the stand-in is ready at once).
  void Init(const std::function<void()>& onInitialized);
  // One activation of the app (a start or a return from the background).
  void ActivateApp();
  int activations() const;
  int initializations() const;

 private:
  mutable std::mutex mutex_;
  bool initialized_ = false;
  int activations_ = 0;
  int initializations_ = 0;
};

SocialService& Social();

}  // namespace engine
