#pragma once

#include <initializer_list>
#include <string_view>

#include "playtest/simulated_game.h"

namespace playtest {

/// A sensible player. It sees what the screen shows and acts by taps alone: it follows the guide, buys the cheapest
/// upgrade as soon as it can, goes on after a win, and saves up for each new biome and moves there.
class Bot {
public:
  /// With `watchesAds` it also takes every offer.
  Bot(SimulatedGame& game, bool watchesAds) : _game(game), _watchesAds(watchesAds) {}

  void Play(double seconds);
  /// Plays until it has cleared a stage, and stays where it is: a move would hide a stage that cannot be finished.
  /// False when it has not after `seconds`.
  bool ClearStage(double seconds);
  /// Taps at most once, and then looks on for a moment.
  void TakeTurn();

private:
  bool Act();
  bool FollowGuide();
  bool AnswerPanel();
  bool Travel();
  bool Celebrate();
  bool TakeOffer();
  bool Buy();
  /// Taps the first of these objects that is within reach.
  bool TapAny(std::initializer_list<std::string_view> names);

  SimulatedGame& _game;
  bool _watchesAds;
  bool _staysPut = false;
  int _turnsOnWinPanel = 0;
};

}  // namespace playtest
