/*
 * Deactivates everything but itself, so its own alarm can still run and later let a release close
 * it.
 */
#include "game/journal/journal_page.hpp"

namespace game {

void JournalPage::on_create(eng::Runtime& rt) {
  rt.deactivate_all({this});
  help = 0;
  set_alarm(0, arm_frames());
}

void JournalPage::on_release_anywhere(eng::Runtime& rt) {
  if (help == 1) close(rt);
}

void JournalPage::close(eng::Runtime& rt) {
  rt.activate_all();
  rt.destroy(*this);
}

}  // namespace game
