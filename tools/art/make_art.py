#!/usr/bin/env python3
"""Draws every generated picture under assets/sprites/ (python3 tools/art/make_art.py).

The pictures are made from the parameters in enemies.py, ui.py, maps.py, cannons.py and attacks.py in the house style of
style.py (see assets/sprites/README.md); the same code always writes the same files. Pictures drawn
by hand live beside them and are never touched by this tool: it only writes the names its makers
list."""
import attacks
import battle_boards
import boss_map30
import bosses
import boss_54
import boss_soldier
import battle_fx
import battle_tutorial
import cannon_panel
import cannons
import hero_skills
import heroes
import item_effects
import enemies
import maps
import meta_boards
import meta_screens
import meta_screens_more
import modes
import more_games
import ranking
import reward_boards
import save_board
import ui


def main():
    made = (enemies.make_all() + ui.make_all() + maps.make_all() + cannons.make_all() + heroes.make_all() +
            attacks.make_all() + cannon_panel.make_all() + meta_screens.make_all() + save_board.make_all() +
            meta_screens_more.make_all() + battle_fx.make_all() + hero_skills.make_all() +
            battle_boards.make_all() + meta_boards.make_all())
    made += modes.make_all()
    made += reward_boards.make_all()
    made += bosses.make_all()
    made += boss_54.make_all()
    made += boss_map30.make_all()
    made += boss_soldier.make_all()
    made += battle_tutorial.make_all()
    made += more_games.make_all()
    made += ranking.make_all()
    print("%d pictures written" % len(made))


if __name__ == "__main__":
    main()
