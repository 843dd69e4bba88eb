#!/usr/bin/env python3
"""tools/balance's campaign rows, read from a stand-in game that prints a scripted log: the shop
writes the same lines for a rifle and a vehicle, and only a rifle's go to the rifle column."""

import importlib.machinery
import importlib.util
import os
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]


def load_balance():
    loader = importlib.machinery.SourceFileLoader("balance", str(ROOT / "tools" / "balance"))
    spec = importlib.util.spec_from_loader("balance", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


class CampaignRows(unittest.TestCase):
    def played(self, lines):
        """The campaign's tracks over a game that prints `lines`, one decision each."""
        balance = load_balance()
        with tempfile.TemporaryDirectory(prefix="railguard-balance-test-") as folder:
            game = Path(folder) / "game"
            log = "".join(f"autoplay {n}.0s (real {n}.0s): {line}\n" for n, line in enumerate(lines))
            game.write_text(f"#!{sys.executable}\nimport sys\nsys.stdout.write({log!r})\n")
            os.chmod(game, 0o755)
            return balance, balance.campaign(game, None, 1, 1, None, "bot", {"suv", "copcar"})

    def test_a_vehicle_bought_or_equipped_leaves_the_rifle_column_alone(self):
        cases = [  # what, the shop's lines before the mission, the rifle column at its first win
            ("a rifle bought", ["bought the QBU-88 for 5000 money (money 10); back to the missions"],
             "QBU-88 bare"),
            ("a vehicle bought after it", ["bought the QBU-88 for 5000 money (money 10); back to the missions",
                                           "bought the suv for 14000 money (money 350); back to the missions"],
             "QBU-88 bare"),
            ("a vehicle equipped", ["equipped the copcar; back to the missions"], "M24 bare"),
            ("a rifle equipped", ["equipped the QBU-88; back to the missions"], "QBU-88 bare"),
        ]
        mission = ['start mission 1-driving-1 "Road Escort" (energy 10, it takes 1; money 350)',
                   "on the mission screen",
                   "mission won (kills 5, shots 5, damage 0, train damage 0, reward 900)"]
        for what, shop, rifle in cases:
            with self.subTest(what):
                _, tracks = self.played(shop + mission)
                self.assertEqual(tracks["1-driving-1"].rifle, rifle)

    def test_a_regions_rows_list_driving_among_its_types(self):
        balance = load_balance()
        keys = ["1-mayor-1", "2-standard-1", "1-support-1", "1-driving-2", "1-standard-3", "1-boss-1",
                "1-driving-1"]
        self.assertEqual(sorted(keys, key=balance.campaign_order),
                         ["1-standard-3", "1-boss-1", "1-driving-1", "1-driving-2", "1-support-1", "1-mayor-1",
                          "2-standard-1"])


if __name__ == "__main__":
    unittest.main()
