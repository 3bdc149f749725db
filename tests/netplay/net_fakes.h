/*
 * Replaces the network and the windows of a netplay session with objects that only record what
 * they are told. Wire joins two sessions through their fake connections: sending just adds to a
 * list, and nothing reaches the other end until Pump is called. Tests can therefore inspect or
 * drop messages in between and decide when they arrive.
 */
#pragma once

#include <string>
#include <vector>

#include "netplay/net_play.h"

namespace huddle::test {

// A connection that records what is sent and whether it was closed.
class FakeTransport : public ClientTransport {
 public:
  // Makes an own copy, since the bytes behind a string_view may be gone once the call returns.
  void Send(std::string_view bytes) override { sent.emplace_back(bytes); }
  void Close() override { closed = true; }
  void Connect(const std::string& host) override {
    connectedTo.push_back(host);
    // Connecting again reopens a link that was closed before.
    closed = false;
  }
  std::vector<std::string> sent;
  std::vector<std::string> connectedTo;
  bool closed = false;
};

// The wire between a host's connection and a client's: Pump() carries what each sent to the other
// until nothing moves.
struct Wire {
  // The wire owns none of its ends, so all four must outlive it.
  NetPlay& host;
  FakeTransport& hostLink;
  NetPlay& client;
  FakeTransport& clientLink;
  // The number of messages already delivered. Messages stay in the lists after delivery for tests
  // to examine, so whoever clears a list must also set its position to 0.
  size_t hostRead = 0;
  size_t clientRead = 0;

  void Pump() {
    // Handling a message can send new ones the other way, so passes repeat until one moves
    // nothing. Two ends that kept answering each other would never let this finish.
    for (bool moved = true; moved;) {
      moved = false;
      for (; hostRead < hostLink.sent.size(); ++hostRead) {
        moved = true;
        client.ClientReceived(hostLink.sent[hostRead]);
      }
      for (; clientRead < clientLink.sent.size(); ++clientRead) {
        moved = true;
        host.HostReceived(hostLink, clientLink.sent[clientRead]);
      }
    }
  }
};

// Records what the session shows.
class FakeNetUi : public NetUi {
 public:
  void SetHostLabel(const std::string& text) override { hostLabel = text; }
  void SetHostButtonsEnabled(bool enabled) override { hostButtons = enabled; }
  void ShowHostWindow() override { hostShown = true; }
  void HideHostWindow() override { hostShown = false; }
  void SetJoinLabel(const std::string& text) override { joinLabel = text; }
  void SetConnectEnabled(bool enabled) override { connectEnabled = enabled; }
  void ClearJoinAddress() override { addressCleared = true; }
  void HideJoinWindow() override { joinHidden = true; }
  void SetMainLabel(const std::string& text) override { mainLabel = text; }
  void SetChatItemEnabled(bool enabled) override { chatItem = enabled; }
  void SetSessionItemsEnabled(bool enabled) override { sessionItems = enabled; }
  void SetClientLockedMenusEnabled(bool enabled, bool gameEndItems) override {
    lockedMenus = enabled;
    // While the menus are locked the game-end items count as off, whatever the second argument
    // says.
    gameEndMenus = enabled ? gameEndItems : false;
  }
  void AddChatLine(const std::string& line, bool received) override { chat.push_back({line, received}); }
  void ShowChat() override { chatShown = true; }
  void HideChat() override { chatShown = false; }
  void HideCallCover() override { coverHidden = true; }
  void LetHostPlayAlone() override { playingAlone = true; }
  // Keeps only the file name, so checks do not depend on the folder.
  void PlaySound(const std::filesystem::path& file) override { sounds.push_back(file.filename().string()); }
  void ShowMessageLater(const std::string& text, const std::string& title) override {
    // Text and title are joined by a bar, so one comparison covers both.
    messages.push_back(text + "|" + title);
  }

  struct ChatLine {
    std::string line;
    bool received;
  };
  std::string hostLabel, joinLabel, mainLabel;
  // Several flags start as true, so a test can see a call that switches them off.
  bool hostButtons = false, hostShown = false, connectEnabled = true, addressCleared = false;
  bool joinHidden = false, chatItem = false, sessionItems = true, lockedMenus = true, gameEndMenus = true;
  bool chatShown = false, coverHidden = false, playingAlone = false;
  std::vector<ChatLine> chat;
  std::vector<std::string> sounds, messages;
};

}  // namespace huddle::test
