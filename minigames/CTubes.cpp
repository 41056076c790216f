/*
 * Works out skipping from script flags at each call, keeping no state; help is empty unless
 * CanSkip holds.
 */
#include "minigames/CTubes.h"

#include <utility>

CTubes::CTubes(Engine::KelFile* board, std::unique_ptr<Engine::MiniGameHost> host)
    : MiniGame(kKind, board, std::move(host)) {}

bool CTubes::SkipAllowed() { return IsFlagSet("VIRUS_FOUND") && !IsFlagSet("CORRECTSEQUENCE"); }

std::string CTubes::GetHelpText() { return CanSkip() ? HelpText("TUBES") : std::string(); }
