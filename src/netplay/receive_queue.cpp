#include "netplay/receive_queue.h"

#include <stdexcept>

namespace huddle {

void ReceiveQueue::Append(std::string_view bytes) {
  if (bytes.size() > kReadChunk) throw std::length_error("received piece longer than a read chunk");
  // Compact before growing, so consumed bytes never add to what is held.
  buffer_.erase(0, start_);
  start_ = 0;
  buffer_.append(bytes);
}

std::optional<ReceiveQueue::Message> ReceiveQueue::Next() {
  while (Pending() >= kTypeFieldLength) {
    const std::string_view head(buffer_.data() + start_, kTypeFieldLength);
    const std::string_view type = RTrim(head);
    const size_t length = ReceivedMessageLength(role_, type);
    if (length == 0) {
      // Blanks at the head are surplus padding: the client steps over them one at a time.
      Drop(role_ == NetRole::kClient && head.front() == ' ' ? 1 : Pending());
      continue;
    }
    if (Pending() < length) return std::nullopt;
    Message message{std::string(type), buffer_.substr(start_, length)};
    Drop(length);
    return message;
  }
  return std::nullopt;
}

void ReceiveQueue::Clear() {
  buffer_.clear();
  start_ = 0;
}

void ReceiveQueue::Drop(size_t count) {
  start_ += count;
  if (start_ == buffer_.size()) Clear();
}

}  // namespace huddle
