#!/usr/bin/env python3
"""tools/validate_content.py against the shipped content with one value spoilt at a time: each
reward, price, energy cost or dinosaur health outside its range, each weather the game does not have, and
each region's other mission types without a standard mission in range to open them, is refused,
naming the file, the record and the key."""

import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SCRIPT = ROOT / "tools" / "validate_content.py"


def first_mission(data):
    return data["Levels"]["allLevels"][0]["standard"][0]


def openings(data, region_index):
    return data["Levels"]["allLevels"][region_index]["openAfterStandard"]


def first_standard_plan(data):
    return data["Waves"]["standard"][0]


class AmountRanges(unittest.TestCase):
    CASES = [
        # what, spoil, where (the record), problem
        ("a negative money reward", lambda d: first_mission(d).update(levelMoneyReward="-999999"),
         "Levels/allLevels[0] (region 1)/standard[0] (1-standard-1)", '"levelMoneyReward" -999999 is outside 0..9999999'),
        ("a reward at the 32-bit limit", lambda d: first_mission(d).update(levelMoneyReward="2147483647"),
         "(1-standard-1)", '"levelMoneyReward" 2147483647 is outside 0..9999999'),
        ("a negative XP reward", lambda d: first_mission(d).update(levelXpReward="-5"),
         "(1-standard-1)", '"levelXpReward" -5 is outside 0..9999999'),
        ("a negative energy cost", lambda d: first_mission(d).update(energy=-5),
         "(1-standard-1)", '"energy" -5 is outside 0..10'),
        ("a vehicle price beyond the largest", lambda d: d["Cars"]["allCars"][0].update(price=10_000_000),
         "Cars/allCars[0]", '"price" 10000000 is outside 0..9999999'),
        ("a negative rifle gold price", lambda d: d["Weapons"]["allWeapons"][0].update(priceGold=-1),
         "allWeapons[0] (M24)", '"priceGold" -1 is outside 0..9999999'),
        ("a dinosaur with no health", lambda d: first_standard_plan(d).update(raptorHealth=0),
         "Waves/standard[0]", '"raptorHealth" 0 is outside 1..100000'),
        ("a dinosaur health beyond the largest", lambda d: first_standard_plan(d).update(rexHealth=100_001),
         "Waves/standard[0]", '"rexHealth" 100001 is outside 1..100000'),
        ("a dinosaur health missing", lambda d: first_standard_plan(d).pop("triceratopsHealth"),
         "Waves/standard[0]", '"triceratopsHealth"'),
        ("boss plans for region 2 only", lambda d: [plan.update(region=2) for plan in d["Waves"]["boss"]],
         "Waves", 'no wave plan for the "boss" missions of region 1 (1-boss-1)'),
        ("a weather the game does not have", lambda d: first_mission(d).update(weather="storm"),
         "(1-standard-1)", '"weather" "storm" is not one of clear, rain, mist'),
        ("a weather in capitals", lambda d: first_mission(d).update(weather="Rain"),
         "(1-standard-1)", '"weather" "Rain" is not one of clear, rain, mist'),
        ("a weather that is not a text", lambda d: first_mission(d).update(weather=2),
         "(1-standard-1)", '"weather" should be text, found 2'),
        ("a type opened by standard mission 0", lambda d: openings(d, 0).update(boss=0),
         "Levels/allLevels[0] (region 1)/openAfterStandard", '"boss" 0 is outside 1..22'),
        ("a type opened past the region's last standard mission", lambda d: openings(d, 1).update(driving=21),
         "Levels/allLevels[1] (region 2)/openAfterStandard", '"driving" 21 is outside 1..20'),
        ("a type with no opening", lambda d: openings(d, 0).pop("mayor"),
         "Levels/allLevels[0] (region 1)/openAfterStandard", 'missing "mayor"'),
        ("an opening for a type the region lacks", lambda d: openings(d, 0).update(ferry=3),
         "Levels/allLevels[0] (region 1)/openAfterStandard", '"ferry": the region has no missions of this type'),
        ("an opening for the standard missions", lambda d: openings(d, 0).update(standard=3),
         "Levels/allLevels[0] (region 1)/openAfterStandard", '"standard" is not opened by a standard mission'),
        ("an opening as text", lambda d: openings(d, 0).update(support="11"),
         "Levels/allLevels[0] (region 1)/openAfterStandard", '"support" should be a 32-bit integer'),
    ]

    def run_on(self, spoil):
        with tempfile.TemporaryDirectory() as folder:
            content = Path(folder)
            shutil.copy(ROOT / "content" / "GameStateData.plist", content)
            data = plistlib.loads((ROOT / "content" / "StaticData.plist").read_bytes())
            spoil(data)
            (content / "StaticData.plist").write_bytes(plistlib.dumps(data))
            return subprocess.run([sys.executable, str(SCRIPT), "--content", str(content)],
                                  capture_output=True, text=True)

    def test_the_shipped_content_passes(self):
        run = self.run_on(lambda d: None)
        self.assertEqual(run.returncode, 0, run.stderr)

    def test_each_amount_outside_its_range_is_refused_by_record_and_key(self):
        for what, spoil, where, problem in self.CASES:
            with self.subTest(what):
                run = self.run_on(spoil)
                self.assertEqual(run.returncode, 1, run.stdout)
                line = next((l for l in run.stderr.splitlines() if problem in l), "")
                self.assertTrue(line.startswith("StaticData.plist: "), run.stderr)
                self.assertIn(where, line)


if __name__ == "__main__":
    unittest.main()
