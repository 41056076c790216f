// The tubes scene (PUZZLE word "tubes"): the scene's own objects and scripts
// play it; this class only lets it be skipped, once the virus has been found
// (script flag "VIRUS_FOUND") and until the right sequence is in
// ("CORRECTSEQUENCE"), and tells its instructions meanwhile.
#pragma once

#include <memory>
#include <string>

#include "minigames/MiniGame.h"

class CTubes : public Engine::MiniGame {
 public:
  static constexpr int kKind = 1000;

  CTubes(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host);

  bool SkipAllowed() override;
  std::string GetHelpText() override;
};
