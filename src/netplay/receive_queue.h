#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/net_messages.h"

namespace huddle {

// The bytes received from the peer, cut into whole messages by the receiving role's length table.
//
// A message is taken only when all of it is here: with fewer than 20 bytes (an incomplete type
// field) or fewer than the type's length the queue waits for more. A type the role does not know
// is dropped at once: the host drops everything pending; the client drops one byte when the type
// field begins with a blank (surplus blanks between messages) and everything otherwise.
//
// Bytes go in by `Append` in pieces of at most kReadChunk, and the owner takes messages with `Next`
// until there are none before appending again. So the queue never holds more than the role's longest
// message plus one piece, whatever a peer sends.
class ReceiveQueue {
 public:
  static constexpr size_t kReadChunk = 64 * 1024;

  struct Message {
    std::string type;   // the type field without its trailing blanks
    std::string bytes;  // the whole message, type field included
  };

  explicit ReceiveQueue(NetRole role) : role_(role) {}

  // Adds at most kReadChunk bytes (a longer piece throws std::length_error).
  void Append(std::string_view bytes);
  // The next whole message, dropping unknown types on the way; nothing when the next message is
  // incomplete.
  std::optional<Message> Next();
  // Drops everything pending.
  void Clear();

  size_t Pending() const { return buffer_.size() - start_; }
  // The most the queue can hold.
  size_t Bound() const { return LongestReceivedMessage(role_) + kReadChunk; }

 private:
  void Drop(size_t count);

  NetRole role_;
  std::string buffer_;
  size_t start_ = 0;  // bytes before this index are consumed
};

}  // namespace huddle
