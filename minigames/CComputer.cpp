#include "minigames/CComputer.h"

#include <algorithm>

#include "framework/FileLayer.h"
#include "scene/KelFile.h"
#include "scene/KelObject.h"
#include "scene/SceneNumbers.h"

using Engine::KelObject;

namespace {

constexpr int kClearKey = 10, kEnterKey = 11;
// The entered digits stand this far apart, right of the entry field.
constexpr int kEntryStep = 14, kEntryGap = 15, kCursorDrop = 10;

bool Odd(float value) { return Engine::TruncateToInt(value) % 2 != 0; }

}  // namespace

CComputer::CComputer(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {
  for (int d = 0; d < 10; ++d) digits_[d] = BindHidden(Engine::StrFormat("D%d", d));
  for (int n = 0; n < 3; ++n) frames_[n] = BindHidden(Engine::StrFormat("N%d", n + 1));
  // A key shows only while it is pressed; it is still clicked when unseen.
  for (int d = 0; d < 10; ++d) keys_[d] = Bind(Engine::StrFormat("%d", d));
  keys_[kClearKey] = Bind("R");
  keys_[kEnterKey] = Bind("E");
  for (KelObject* key : keys_) key->invisible = true;
  cursor_ = BindHidden("CURSOR");
  targetPattern_ = Bind("TARGET_PATTERN");
  acceptedLight_ = BindHidden("AG");
  deniedLight_ = BindHidden("AD");
  badge_ = BindHidden("BADGE");
  noPanel_ = BindHidden("NO_PANEL");
  off_ = scene ? scene->FindObject("OFF") : nullptr;
  for (int& entry : table_) entry = RandomBelow(10);
  for (int k = 0; k < kPlantedCount; ++k) table_[kPlantedEntries[k]] = kBombCode[static_cast<size_t>(k)];
}

bool CComputer::IsOff() const { return off_ && !off_->hidden; }

int CComputer::RevealedEntries() const {
  if (!IsSolved()) return 0;
  return std::min(kEntries, Engine::TruncateToInt(revealCounter_) + 1);
}

void CComputer::Refuse() {
  Sound("computer_wrong");
  count_ = 0;
  deniedTimer_ = kLightSeconds;
}

void CComputer::MouseDown(int x, int y, int) {
  if (IsOff() || IsSolved() || acceptedTimer_ > 0) return;
  KelObject* clicked = ObjectAt(x, y, 0, 0);
  if (!clicked) return;
  int key = 0;
  while (key < 12 && keys_[key] != clicked) ++key;
  if (key == 12) return;
  Sound("computer_beep");
  clicked->invisible = false;
  if (key == kClearKey) {
    // Clearing is a refusal: the same sound and light.
    Refuse();
  } else if (key == kEnterKey) {
    if (count_ == kCodeLength && std::equal(entered_, entered_ + kCodeLength, kCode)) {
      Sound("computer_ok");
      acceptedTimer_ = kLightSeconds;
    } else {
      Refuse();
    }
  } else if (count_ < kCodeLength) {
    entered_[count_++] = key;
  } else {
    Refuse();
  }
}

void CComputer::MouseUp(int, int, int) {
  for (KelObject* key : keys_) key->invisible = true;
}

void CComputer::Update(float dt) {
  elapsed_ += dt * 0.01f;
  if (IsOff()) return;
  if (IsSolved()) {
    // One more digit a hundredth of a second, up to the whole table.
    revealCounter_ = std::min(static_cast<float>(kEntries), revealCounter_ + dt);
    return;
  }
  deniedTimer_ -= dt * 0.01f;
  if (acceptedTimer_ <= 0) return;
  acceptedTimer_ -= dt * 0.01f;
  if (acceptedTimer_ <= 0) Solve();
}

void CComputer::Draw(Engine::Graphics& g) {
  if (IsOff()) return;
  if (!IsSolved() || acceptedTimer_ > 0) {
    badge_->Draw(g, nullptr, nullptr);
    // Four blinks a second while a light's timer runs.
    if (deniedTimer_ > 0 && Odd(deniedTimer_ * 4)) deniedLight_->Draw(g, nullptr, nullptr);
    if (acceptedTimer_ > 0 && Odd(acceptedTimer_ * 4)) acceptedLight_->Draw(g, nullptr, nullptr);
    const int badgeWidth = scene ? scene->GetFrameWidth(badge_->frame) : 0;
    int x = Engine::TruncateToInt(badgeWidth / 2 + badge_->x + kEntryGap);
    const int y = Engine::TruncateToInt(badge_->y);
    for (int place = 0; place < count_; ++place, x += kEntryStep) DrawAt(g, digits_[entered_[place]], x, y);
    cursor_->x = static_cast<float>(x);
    cursor_->y = static_cast<float>(y + kCursorDrop);
    if (Odd(elapsed_ * 4)) cursor_->Draw(g, nullptr, nullptr);
  } else {
    noPanel_->Draw(g, nullptr, nullptr);
    const int shown = RevealedEntries();
    for (int entry = 0; entry < shown; ++entry)
      DrawAt(g, digits_[table_[entry]], static_cast<float>(kTableX + kColumnStep * (entry % kColumns)),
             static_cast<float>(kTableY + kRowStep * (entry / kColumns)));
  }
  frames_[Engine::TruncateToInt(elapsed_ * 10) % 3]->Draw(g, nullptr, nullptr);
  if (!targetPattern_->invisible) {
    targetPattern_->Draw(g, nullptr, nullptr);
    // The scene leaves hidden objects out, so it no longer draws the pattern
    // under the board; the board goes on drawing it over everything, its
    // alpha kept whole.
    targetPattern_->hidden = true;
  }
}
