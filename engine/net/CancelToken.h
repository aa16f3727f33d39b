#pragma once
// CancelToken: a flag shared between the main thread, which may set it, and a worker, which
// checks it to stop early. Copies share the one flag.
#include <atomic>
#include <memory>

namespace engine {

class CancelToken {
 public:
  CancelToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() const { flag_->store(true, std::memory_order_release); }
  bool cancelled() const { return flag_->load(std::memory_order_acquire); }

 private:
  std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine
