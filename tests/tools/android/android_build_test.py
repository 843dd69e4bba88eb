#!/usr/bin/env python3
"""tools/android-build on a machine without the NDK: the app's manifest and resources are checked
with aapt, a broken one is caught, and the APK build names what is missing and exits 2."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SCRIPT = ROOT / "tools" / "android-build"
TOOL_VARIABLES = ("ANDROID_NDK_HOME", "ANDROID_NDK_ROOT", "ANDROID_SDK_ROOT", "ANDROID_HOME",
                  "RAILGUARD_ANDROID_SOURCES", "GRADLE")


def run(script, *args, env=None):
    return subprocess.run([str(script), *args], capture_output=True, text=True, env=env, timeout=120)


class AndroidAppCopy:
    """The script and the android/ project copied into a scratch root, to be spoilt."""

    def __enter__(self):
        self.root = Path(tempfile.mkdtemp())
        (self.root / "tools").mkdir()
        shutil.copy2(SCRIPT, self.root / "tools" / "android-build")
        shutil.copytree(ROOT / "android", self.root / "android")
        self.script = self.root / "tools" / "android-build"
        self.res = self.root / "android" / "app" / "src" / "main" / "res"
        self.manifest = self.root / "android" / "app" / "src" / "main" / "AndroidManifest.xml"
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.root)


class ValidateTest(unittest.TestCase):
    def test_the_shipped_app_is_valid(self):
        result = run(SCRIPT, "--validate")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("OpenGL ES 3.0, landscape, no permissions", result.stdout)

    def test_a_spoilt_app_fails(self):
        spoils = {
            "a colour that is no colour": lambda app: app.res.joinpath("values", "colors.xml").write_text(
                '<resources><color name="night_sky">dark</color><color name="day_sky">#8EC9F0</color>'
                '<color name="horizon">#F6E7C1</color></resources>'),
            "an icon drawable that is gone": lambda app: app.res.joinpath(
                "drawable", "ic_launcher_foreground.xml").unlink(),
            "a permission the game does not need": lambda app: app.manifest.write_text(
                app.manifest.read_text().replace(
                    "<application", '<uses-permission android:name="android.permission.CAMERA" />\n    <application')),
            "an attribute the platform does not have": lambda app: app.manifest.write_text(
                app.manifest.read_text().replace('android:isGame="true"', 'android:isGaem="true"')),
        }
        for name, spoil in spoils.items():
            with self.subTest(name), AndroidAppCopy() as app:
                spoil(app)
                result = run(app.script, "--validate")
                self.assertNotEqual(result.returncode, 0, f"{name} passed:\n{result.stdout}")


class MissingToolsTest(unittest.TestCase):
    def test_the_apk_build_names_what_is_missing_and_exits_2(self):
        env = {k: v for k, v in os.environ.items() if k not in TOOL_VARIABLES}
        env["PATH"] = "/usr/bin:/bin"  # no gradle here either
        result = run(SCRIPT, env=env)
        self.assertEqual(result.returncode, 2, result.stderr)
        for named in ("the Android NDK: set ANDROID_NDK_HOME", "the Android SDK: set ANDROID_SDK_ROOT",
                      "set RAILGUARD_ANDROID_SOURCES", "Gradle"):
            self.assertIn(named, result.stderr)

    def test_an_unknown_argument_is_refused(self):
        self.assertEqual(run(SCRIPT, "--apk").returncode, 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
