#pragma once

#include <QObject>
#include <filesystem>
#include <string>
#include <vector>

class QSoundEffect;

namespace huddle {

// Plays the program's sounds: WAV files of its "Sounds" folder, by name. Playing is asynchronous;
// a new sound cuts the one playing. Where nothing can be heard (no audio output, a missing or
// unreadable file, a name that could leave the folder) nothing plays and nothing is reported.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts sound `name` ("KVN cheer 5.wav"); returns its playing time in seconds, 0 when nothing
  // plays.
  virtual double Play(const std::string& name) = 0;
  virtual void Stop() = 0;
  // True while the sound last started is still playing.
  virtual bool IsPlaying() const = 0;
};

// The program's player: QSoundEffect on the audio output, files found case-insensitively in
// `soundFolder`. Silent when the system offers no audio output.
class QtSoundPlayer : public QObject, public SoundPlayer {
  Q_OBJECT

 public:
  explicit QtSoundPlayer(std::filesystem::path soundFolder, QObject* parent = nullptr);

  double Play(const std::string& name) override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  std::filesystem::path folder_;
  QSoundEffect* effect_ = nullptr;
};

// Plays nothing: records the names asked for and the stops, and answers each Play with
// `seconds`. For tests and for showing a game without sound.
class RecordingSoundPlayer : public SoundPlayer {
 public:
  std::vector<std::string> played;
  int stops = 0;
  double seconds = 0;

  double Play(const std::string& name) override {
    played.push_back(name);
    return seconds;
  }
  void Stop() override { ++stops; }
  bool IsPlaying() const override { return false; }
};

}  // namespace huddle
