#!/usr/bin/env python3
"""tools/soak against a stand-in game that does one thing wrong to its save folder: each fault is
reported on the run that made it, kept for the report, and turns the soak's exit code to 1; a
game that does nothing wrong, or spends gold or money the log names, passes."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]

# Three runs: the soak lets its second and last run end on their own, and the first is killed in
# its first write, which the stand-in never makes, so no kill gets in the way. The stand-in copies
# the shipped template on its first run, as the game does, then does FAULT on run AT.
GAME = textwrap.dedent("""\
    #!{python}
    import os, re, shutil, signal, sys
    folder = sys.argv[sys.argv.index("--save-dir") + 1]
    save = os.path.join(folder, "GameStateData.plist")
    settings = os.path.join(folder, "settings.cfg")
    runs = os.path.join(folder, "runs")
    run = int(open(runs).read()) + 1 if os.path.exists(runs) else 1
    open(runs, "w").write(str(run))
    if run == 1:
        shutil.copy({template!r}, save)
        shutil.copy(save, save + ".bak")
        open(settings, "w").write("# railguard settings 1\\ns GDPRShown \\ni music 1\\n")
    fault, at = os.environ["FAKE_FAULT"].split(":")

    def edit(path, pattern, replacement):
        text = open(path).read()
        open(path, "w").write(re.sub(pattern, replacement, text, count=1))
        shutil.copy(save, save + ".bak")

    if run == int(at):
        if fault == "money":
            edit(save, r"(<key>money</key>\\s*<integer>)\\d+", r"\\g<1>5")
        elif fault == "gold-refill":
            edit(save, r"(<key>gold</key>\\s*<integer>)\\d+", r"\\g<1>20")
            print("autoplay 9.0s (real 9.0s): refill energy for 5 gold (gold 25)")
        elif fault == "gold-beyond-refill":
            edit(save, r"(<key>gold</key>\\s*<integer>)\\d+", r"\\g<1>10")
            print("autoplay 9.0s (real 9.0s): refill energy for 5 gold (gold 25)")
        elif fault == "lost-purchase":
            edit(save, r"<key>M24</key>\\s*<string>M24</string>", "")
        elif fault == "lowered-upgrade":
            edit(save, r"(<key>bu</key>\\s*<string>)2", r"\\g<1>1")
        elif fault == "xp":
            edit(save, r"(<key>xp</key>\\s*<integer>)\\d+", r"\\g<1>0")
        elif fault == "lock":
            edit(save, r"<false/>", "<true/>")
        elif fault == "truncate":
            open(save, "w").write(open(save).read()[:300])
        elif fault == "copy-damaged":
            open(save + ".bak", "w").write(open(save).read()[:300])
        elif fault == "copy-stale":
            edit(save, r"(<key>money</key>\s*<integer>)\d+", r"\g<1>2000")
            shutil.copy({template!r}, save + ".bak")
        elif fault == "damaged-silent":
            open(save + ".damaged-20260101-000000", "w").write("x")
        elif fault == "leftover":
            open(os.path.join(folder, ".GameStateData.plist.tmp-%d-0" % os.getpid()), "w").write("x")
        elif fault == "stale-temp":
            open(os.path.join(folder, ".GameStateData.plist.tmp-4194305-0"), "w").write("x")
        elif fault == "settings-key":
            edit(settings, r"i music 1\\n", "")
        elif fault == "settings-damaged":
            open(settings, "w").write("garbage\\n")
        elif fault == "consent":
            print("autoplay 0.3s (real 0.3s): agree to the consent question")
        elif fault == "crash":
            os.kill(os.getpid(), signal.SIGSEGV)
        elif fault == "exit":
            sys.exit(1)
    elif fault == "stale-temp" and run > int(at):  # as the game's next start does
        os.remove(os.path.join(folder, ".GameStateData.plist.tmp-4194305-0"))
    if fault in ("lowered-upgrade", "bought-upgrade") and run == int(at) - 1:  # a sound purchase first
        edit(save, r"(<key>money</key>\\s*<integer>)\\d+", r"\\g<1>400")
        edit(save, r"(<key>bu</key>\\s*<string>)0", r"\\g<1>2")
        print("autoplay 9.0s (real 9.0s): tap the offer for the M24's Muzzle step 1 for 250 money")
        print("autoplay 9.0s (real 9.0s): tap the offer for the M24's Muzzle step 2 for 350 money")
        print("autoplay 9.5s (real 9.5s): bought the M24's Muzzle step 2 for 350 money (money 400); back to the missions")
    if fault == "progress-win" and run == int(at):
        edit(save, r"(<key>xp</key>\\s*<integer>)\\d+", r"\\g<1>50")
        print("autoplay 30.0s (real 30.0s): mission won (kills 4, shots 5, damage 10, train damage 12, reward 550); back to the missions window")
    # A damaged file moved aside on the run before AT and gone on run AT.
    aside = save + ".damaged-20260101-000000"
    if fault == "damaged-deleted":
        if run == int(at) - 1:
            open(aside, "w").write("x")
            print("The saved game was damaged (x). It was kept as %s. " % os.path.basename(aside))
        elif run == int(at):
            os.remove(aside)
    """)


class SoakChecks(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="railguard-soak-test-")
        self.game = Path(self.folder.name) / "game"
        template = ROOT / "content" / "GameStateData.plist"
        self.game.write_text(GAME.format(python=sys.executable, template=str(template)))
        self.game.chmod(0o755)

    def tearDown(self):
        self.folder.cleanup()

    def soak(self, fault):
        keep = Path(self.folder.name) / "kept"
        result = subprocess.run([sys.executable, str(ROOT / "tools" / "soak"), "3", "--seed", "1", "--binary",
                                 str(self.game), "--keep", str(keep)], capture_output=True, text=True,
                                env=dict(os.environ, FAKE_FAULT=fault), timeout=120)
        return result, keep

    def test_each_fault_fails_the_run_that_made_it_and_keeps_it(self):
        cases = [  # the fault, the run it is made on, what the soak says
            ("money", 3, "money fell from 1000 to 5, and the log names no purchase"),
            ("lost-purchase", 3, "M24, owned before, is no longer owned"),
            ("lowered-upgrade", 3, "the M24's bu level fell from 2 to 1"),
            ("gold-beyond-refill", 3, "gold fell from 25 to 10, 5 spent in the log"),
            ("lock", 3, "missions of region 1 standard were locked again"),
            ("truncate", 3, "GameStateData.plist does not parse"),
            ("copy-damaged", 3, "GameStateData.plist.bak does not parse"),
            ("copy-stale", 3, "GameStateData.plist.bak differs from the save"),
            ("leftover", 3, "left by a run that ended normally"),
            ("stale-temp", 2, ".GameStateData.plist.tmp-4194305-0, left by an earlier run, was not removed"),
            ("settings-key", 3, "settings.cfg lost music"),
            ("settings-damaged", 3, "settings.cfg: no header line"),
            ("consent", 3, "the consent question was asked again"),
            ("damaged-silent", 3, "GameStateData.plist.damaged-20260101-000000 appeared without a word in the log"),
            ("damaged-deleted", 3, "the damaged file GameStateData.plist.damaged-20260101-000000 was deleted"),
            ("crash", 3, "died of SIGSEGV"),
            ("exit", 3, "exit code 1"),
        ]
        for fault, at, message in cases:
            with self.subTest(fault=fault):
                result, keep = self.soak(f"{fault}:{at}")
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(message, result.stdout)
                self.assertIn("2 passed, 1 failed", result.stdout)
                run = keep / f"run-{at:03d}"
                self.assertTrue((run / "log.txt").is_file(), result.stdout)
                self.assertTrue((run / "save-before").is_dir())
                self.assertTrue((run / "save-after").is_dir())
                self.assertIn("--autoplay", (run / "replay.txt").read_text())
                self.assertIn(message, (run / "faults.txt").read_text())

    def test_a_sound_game_passes_and_its_figures_add_up(self):
        for fault in ("gold-refill:3", "bought-upgrade:3", "progress-win:3"):
            with self.subTest(fault=fault):
                result, keep = self.soak(fault)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn("3 passed, 0 failed", result.stdout)
                self.assertFalse(keep.exists())
        self.assertIn("won    1  kills     4", result.stdout)
        self.assertIn("missions started 0, won 1, failed 0; kills 4; damaged files kept 0", result.stdout)
        self.assertIn("furthest mission region 1 standard 1; rifles owned: M24; vehicles owned: pickup; "
                      "purchases checked 0", result.stdout)


class EarlierRunsWrites(unittest.TestCase):
    """A write left by an earlier, killed run must be gone once a run has started up; a run killed
    before its start-up got that far is not blamed for it."""

    def test_only_a_run_that_started_up_is_blamed_for_an_earlier_runs_write(self):
        import importlib.machinery
        import importlib.util
        loader = importlib.machinery.SourceFileLoader("soak", str(ROOT / "tools" / "soak"))
        spec = importlib.util.spec_from_loader("soak", loader)
        soak = importlib.util.module_from_spec(spec)
        loader.exec_module(soak)
        cases = [  # what the run's log holds, whether it was killed, whether it fails
            ("", True, False),
            (soak.STARTED_UP + "/tmp/x/GameStateData.plist\n", True, True),
            ("", False, True),
        ]
        with tempfile.TemporaryDirectory(prefix="railguard-soak-test-") as folder:
            # 4194305 is above the largest process id Linux hands out, so no such process runs.
            (Path(folder) / ".GameStateData.plist.tmp-4194305-0").write_text("x")
            for log, killed, fails in cases:
                with self.subTest(log=log, killed=killed):
                    run = soak.Run(number=2, seed=1, pid=os.getpid(), killed=killed, log=log)
                    soak.check_aside_and_leftovers(run, Path(folder), soak.Progress(), soak.Progress())
                    self.assertEqual(bool(run.faults), fails, run.faults)


if __name__ == "__main__":
    unittest.main()
