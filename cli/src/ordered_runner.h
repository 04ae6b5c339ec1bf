// Runs per-frame work on several threads while frames are read and results written in
// order: batches of frames are read one after another, worked on in parallel (each worker
// with its own state), then written in frame order. The bytes never depend on the number of
// threads; an error is reported for the earliest frame that failed.
#ifndef QV_CLI_ORDERED_RUNNER_H_
#define QV_CLI_ORDERED_RUNNER_H_

#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace qv::cli {

// Slot is the per-frame data (input and result); Worker has `void Run(Slot&)`.
// read(slot, index) fills a slot and returns false at the end; write(slot, index) consumes it.
template <class Slot, class Worker>
long long RunOrdered(std::vector<Worker>& workers,
                     const std::function<bool(Slot&, long long)>& read,
                     const std::function<void(Slot&, long long)>& write) {
  const size_t threads = workers.size();
  std::vector<Slot> slots(threads * 2);
  std::vector<std::exception_ptr> errors(slots.size());
  long long next = 0;
  for (bool more = true; more;) {
    size_t filled = 0;
    while (filled < slots.size() && (more = read(slots[filled], next + filled))) ++filled;
    if (filled == 0) break;
    std::atomic<size_t> claim{0};
    auto drain = [&](Worker& worker) {
      for (size_t i; (i = claim.fetch_add(1)) < filled;) {
        try {
          worker.Run(slots[i]);
        } catch (...) {
          errors[i] = std::current_exception();
        }
      }
    };
    if (threads == 1 || filled == 1) {
      drain(workers[0]);
    } else {
      std::vector<std::thread> pool;
      for (size_t t = 1; t < threads && t < filled; ++t)
        pool.emplace_back(drain, std::ref(workers[t]));
      drain(workers[0]);
      for (std::thread& th : pool) th.join();
    }
    for (size_t i = 0; i < filled; ++i) {
      if (errors[i]) std::rethrow_exception(errors[i]);
      write(slots[i], next + static_cast<long long>(i));
    }
    next += static_cast<long long>(filled);
  }
  return next;
}

}  // namespace qv::cli

#endif
