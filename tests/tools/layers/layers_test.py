#!/usr/bin/env python3
"""tools/check_layers.py over a small tree of three layers, spoilt one way at a time: an include
or a link that climbs, a cycle, an include of a module the includer does not link, a folder the
table does not name, a listed module with no CMake file and a listed loop that is gone are each
refused, naming the file, the line and the layers."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SCRIPT = ROOT / "tools" / "check_layers.py"

TABLE = """\
core      engine/core      engine_core
engine    engine/physics   engine_physics
engine    engine/render    engine_render
data      game/data        game_data
control   game/control     game_control
"""

# A clean tree: the game's data uses a single-instance helper of the core, physics reads the
# core's mesh data, and the controller sits over the data.
TREE = {
    "engine/core/CMakeLists.txt": "railguard_module(engine_core DEPS glm::glm)\n",
    "engine/core/Mesh.h": "#pragma once\n",
    "engine/core/PersistentSingleton.h": "#pragma once\n#include <string>\n",
    "engine/physics/CMakeLists.txt": "railguard_module(engine_physics DEPS engine_core Bullet::Collision)\n",
    "engine/physics/Collider.h": '#pragma once\n#include "engine/core/Mesh.h"\n',
    "engine/render/CMakeLists.txt": "railguard_module(engine_render DEPS engine_core)\n",
    "engine/render/Renderer.cpp": '#include "engine/core/Mesh.h"\n#include "engine/render/Renderer.h"\n',
    "engine/render/Renderer.h": "#pragma once\n",
    "game/data/CMakeLists.txt": "railguard_module(game_data DEPS engine_core)\n",
    "game/data/GlobalDataHandler.h": '#pragma once\n\n#include "engine/core/PersistentSingleton.h"\n',
    "game/control/CMakeLists.txt": "railguard_module(game_control\n    DEPS game_data engine_render)\n",
    "game/control/PersistentSingleton.h": "#pragma once\n",
    "game/control/GDPRDialogue.cpp": '#include "game/data/GlobalDataHandler.h"\n',
}


def check(spoil):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        files = dict(TREE)
        files["cmake/Layers.txt"] = TABLE
        spoil(files)
        for name, text in files.items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
        return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root)], capture_output=True, text=True)


def put(name, text):
    return lambda files: files.__setitem__(name, text)


def append(name, text):
    return lambda files: files.__setitem__(name, files[name] + text)


class Refusals(unittest.TestCase):
    CASES = [
        # what, spoil, the lines the refusal must hold
        ("the game's data including the controller's single-instance header (a leak of old)",
         put("game/data/GlobalDataHandler.h", '#pragma once\n\n#include "game/control/PersistentSingleton.h"\n'),
         ['game/data/GlobalDataHandler.h:3: includes up: "game/control/PersistentSingleton.h" is layer '
          "'control' (game/control), above layer 'data' (game/data)"]),
        ("physics including the renderer's header, which it does not link",
         append("engine/physics/Collider.h", '#include "engine/render/Renderer.h"\n'),
         ['engine/physics/Collider.h:3: includes "engine/render/Renderer.h" of layer \'engine\' (engine/render), '
          "which layer 'engine' (engine/physics) does not link"]),
        ("the core including the game",
         put("engine/core/Mesh.cpp", '#include "engine/core/Mesh.h"\n#include "game/data/GlobalDataHandler.h"\n'),
         ['engine/core/Mesh.cpp:2: includes up: "game/data/GlobalDataHandler.h" is layer \'data\' (game/data), '
          "above layer 'core' (engine/core)"]),
        ("the core linking the renderer",
         put("engine/core/CMakeLists.txt", "railguard_module(engine_core DEPS glm::glm)\n"
             "target_link_libraries(engine_core PRIVATE engine_render)\n"),
         ["engine/core/CMakeLists.txt:2: links up: layer 'core' (engine/core) links layer 'engine' (engine/render)"]),
        ("two modules of one layer linking each other",
         lambda files: (put("engine/physics/CMakeLists.txt", "railguard_module(engine_physics DEPS engine_core engine_render)\n")(files),
                        put("engine/render/CMakeLists.txt", "railguard_module(engine_render DEPS engine_core engine_physics)\n")(files)),
         ["a cycle of links between engine/physics, engine/render:",
          "engine/physics/CMakeLists.txt:1: layer 'engine' (engine/physics) -> layer 'engine' (engine/render)",
          "engine/render/CMakeLists.txt:1: layer 'engine' (engine/render) -> layer 'engine' (engine/physics)"]),
        ("two modules of one layer including each other",
         lambda files: (append("engine/physics/Collider.h", '#include "engine/render/Renderer.h"\n')(files),
                        put("engine/render/Renderer.h", '#pragma once\n#include "engine/physics/Collider.h"\n')(files)),
         ["a cycle of includes between engine/physics, engine/render:",
          "engine/physics/Collider.h:3: layer 'engine' (engine/physics) -> layer 'engine' (engine/render)",
          "engine/render/Renderer.h:2: layer 'engine' (engine/render) -> layer 'engine' (engine/physics)"]),
        ("a source folder the table does not name",
         put("game/menu/Window.cpp", '#include "game/data/GlobalDataHandler.h"\n'),
         ["game/menu/Window.cpp: its folder is not listed in the layer table"]),
        ("a target the table does not name",
         append("game/control/CMakeLists.txt", "add_executable(control_tool main.cpp)\n"),
         ["game/control/CMakeLists.txt:3: target control_tool is not listed in the layer table under game/control"]),
        ("a listed module without its CMake file",
         put("engine/render/CMakeLists.txt", None),
         ["cmake/Layers.txt:3: engine/render has no CMakeLists.txt"]),
        ("a listed loop that is gone",
         append("cmake/Layers.txt", "loop game/data game/control\n"),
         ["cmake/Layers.txt:6: the loop between game/control, game/data is gone; remove it from the table"]),
        ("a layer listed again after a higher one",
         append("cmake/Layers.txt", "engine    engine/audio     engine_audio\n"),
         ["cmake/Layers.txt:6: layer 'engine' is listed again after a higher layer"]),
    ]

    def test_the_clean_tree_passes(self):
        run = check(lambda files: None)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("layering: clean", run.stdout)

    def test_each_fault_is_refused_by_file_line_and_layers(self):
        for what, spoil, expected in self.CASES:
            with self.subTest(what):
                run = check(spoil)
                self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
                for text in expected:
                    self.assertIn(text, run.stderr)

    def test_a_listed_loop_lets_that_cycle_pass_and_no_larger_one(self):
        def loop(files):
            files["cmake/Layers.txt"] = (TABLE.replace("engine    engine/render", "engine    engine/audio     engine_audio\n"
                                                       "engine    engine/render")
                                         + "loop engine/physics engine/render\n")
            files["engine/audio/CMakeLists.txt"] = "railguard_module(engine_audio DEPS engine_core)\n"
            files["engine/physics/CMakeLists.txt"] = "railguard_module(engine_physics DEPS engine_core engine_render)\n"
            files["engine/render/CMakeLists.txt"] = "railguard_module(engine_render DEPS engine_core engine_physics)\n"
        run = check(loop)
        self.assertEqual(run.returncode, 0, run.stderr)

        def grown(files):
            loop(files)
            files["engine/render/CMakeLists.txt"] = "railguard_module(engine_render DEPS engine_core engine_audio)\n"
            files["engine/audio/CMakeLists.txt"] = "railguard_module(engine_audio DEPS engine_core engine_physics)\n"
        run = check(grown)
        self.assertEqual(run.returncode, 1)
        self.assertIn("a cycle of links between engine/audio, engine/physics, engine/render", run.stderr)
        self.assertIn("the loop between engine/physics, engine/render is gone", run.stderr)


if __name__ == "__main__":
    unittest.main()
