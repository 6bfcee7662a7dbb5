// core: the floor under every feature. The model (the game state with every
// global, data.ini's settings, the quest table) and the pieces every folder
// uses: the drawing helpers, colours, stat icons and whole numbers, the
// numbers that show a while after a hit or a heal (delayed_number), the music
// volume's gains, reach (who stands next to the hero), the map view and
// picture, and the two window kits, the map's (map_windows, map_trigger,
// confirm_box) and the full-screen one (room_card, screen_room, armed_button),
// with the wait before their taps count (tap_arming). It uses nothing else of
// src/game, and registers no objects of its own; every folder above may use it.
#pragma once
