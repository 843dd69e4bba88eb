#!/usr/bin/env python3
"""Checks the code's layering against the layer table (cmake/Layers.txt).

Every source folder in the table is one module at one layer. A module may include and link the
modules of its own layer and of the layers below it, never one above. Over that, the check refuses:
- a cycle of modules, through includes or through links, even inside one layer (a loop the table
  lists under "loop" is let pass while it lasts; once it is gone, the entry must go too);
- an include of another module that the including module does not link, directly or through what
  it links: the build would not see that dependency;
- a source file in a folder the table does not name, and a table folder with no CMakeLists.txt.

Quoted includes are read from every .h/.cpp under the table's folders; links from the
railguard_module(...DEPS...) and target_link_libraries(...) calls of each folder's CMakeLists.txt.
Each refusal names the file and line and the two layers. Exit status 0 when clean, 1 otherwise.
"""

import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CMAKE_CALL = re.compile(r"\b(railguard_module|target_link_libraries|add_library|add_executable)\s*\(([^)]*)\)",
                        re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "DEPS", "SOURCES", "STATIC", "SHARED"}


@dataclass
class Module:
    folder: str
    layer: str
    rank: int
    targets: list
    line: int


@dataclass
class Table:
    modules: dict = field(default_factory=dict)  # folder -> Module
    loops: list = field(default_factory=list)  # (set of folders, line)

    def owner(self, path):
        """The module whose folder holds this repository path (the deepest folder that does)."""
        best = None
        for folder, module in self.modules.items():
            if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best.folder)):
                best = module
        return best


def read_table(path, shown):
    table = Table()
    ranks = {}
    problems = []
    for number, raw in enumerate(path.read_text().splitlines(), start=1):
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        if words[0] == "loop":
            table.loops.append((frozenset(words[1:]), number))
            continue
        if len(words) < 3:
            problems.append(f"{shown}:{number}: a module line needs a layer, a folder and its targets")
            continue
        layer, folder, targets = words[0], words[1], words[2:]
        if layer not in ranks:
            ranks[layer] = len(ranks)
        elif ranks[layer] != len(ranks) - 1:
            problems.append(f"{shown}:{number}: layer '{layer}' is listed again after a higher layer")
        if folder in table.modules:
            problems.append(f"{shown}:{number}: folder {folder} is listed twice")
        table.modules[folder] = Module(folder, layer, ranks[layer], targets, number)
    for members, number in table.loops:
        for folder in members - table.modules.keys():
            problems.append(f"{shown}:{number}: loop names {folder}, which the table does not list")
    return table, problems


def read_links(root, table, problems):
    """Edges between modules through the CMake files: {(from, to): "file:line"}; and, per module,
    the modules it links."""
    owner_of_target = {target: module for module in table.modules.values() for target in module.targets}
    edges = {}
    for module in table.modules.values():
        cmake = root / module.folder / "CMakeLists.txt"
        if not cmake.is_file():
            problems.append(f"cmake/Layers.txt:{module.line}: {module.folder} has no CMakeLists.txt")
            continue
        text = cmake.read_text()
        for call in CMAKE_CALL.finditer(text):
            kind, words = call.group(1), call.group(2).split()
            if not words:
                continue
            line = text.count("\n", 0, call.start()) + 1
            where = f"{cmake.relative_to(root)}:{line}"
            name = words[0]
            if name not in owner_of_target and kind in ("railguard_module", "add_library", "add_executable"):
                problems.append(f"{where}: target {name} is not listed in the layer table under {module.folder}")
                continue
            if kind in ("add_library", "add_executable"):
                continue
            deps = words[1:]
            if kind == "railguard_module":
                deps = deps[deps.index("DEPS") + 1:] if "DEPS" in deps else []
            source = owner_of_target.get(name)
            if source is None:
                continue
            for dep in deps:
                target = owner_of_target.get(dep)
                if dep in LINK_KEYWORDS or target is None or target is source:
                    continue
                edges.setdefault((source.folder, target.folder), where)
    return edges


def read_includes(root, table, problems):
    """Edges between modules through quoted includes: {(from, to): [(file, line, included)]}."""
    edges = {}
    for module in table.modules.values():
        for path in sorted((root / module.folder).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            home = table.owner(relative)
            if home is not module:
                continue  # a deeper folder's file: read as that module's
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), start=1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                target = table.owner(found.group(1))
                if target is None or target is module:
                    continue
                edges.setdefault((module.folder, target.folder), []).append((relative, number, found.group(1)))
    for top in sorted({p.relative_to(root).parts[0] for m in table.modules.values()
                       for p in [root / m.folder]}):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and table.owner(path.relative_to(root).as_posix()) is None:
                problems.append(f"{path.relative_to(root)}: its folder is not listed in the layer table")
    return edges


def strongly_connected(nodes, edges):
    """Tarjan's components of more than one node (the graph's cycles), each as a sorted list."""
    following = {node: sorted(b for (a, b) in edges if a == node) for node in nodes}
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in following[node]:
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


def reachable(start, edges):
    seen, todo = set(), [start]
    while todo:
        node = todo.pop()
        for (a, b) in edges:
            if a == node and b not in seen:
                seen.add(b)
                todo.append(b)
    return seen


def describe(module):
    return f"layer '{module.layer}' ({module.folder})"


def check(root, table_path):
    shown = table_path.relative_to(root).as_posix()
    table, problems = read_table(table_path, shown)
    links = read_links(root, table, problems)
    includes = read_includes(root, table, problems)
    mods = table.modules

    for (a, b), where in sorted(links.items()):
        if mods[b].rank > mods[a].rank:
            problems.append(f"{where}: links up: {describe(mods[a])} links {describe(mods[b])}")
    for (a, b), sites in sorted(includes.items()):
        for file, line, included in sites:
            if mods[b].rank > mods[a].rank:
                problems.append(f'{file}:{line}: includes up: "{included}" is {describe(mods[b])}, '
                                f"above {describe(mods[a])}")
        if b not in reachable(a, links):
            file, line, included = sites[0]
            problems.append(f'{file}:{line}: includes "{included}" of {describe(mods[b])}, which '
                            f"{describe(mods[a])} does not link")

    listed = {members: number for members, number in table.loops}
    seen_loops = set()
    for kind, edges in (("links", links), ("includes", includes)):
        for component in strongly_connected(mods.keys(), edges):
            members = frozenset(component)
            if members in listed:
                seen_loops.add(members)
                continue
            steps = []
            for a in component:
                for b in component:
                    if (a, b) in edges:
                        site = edges[(a, b)]
                        where = site if isinstance(site, str) else f"{site[0][0]}:{site[0][1]}"
                        steps.append(f"{where}: {describe(mods[a])} -> {describe(mods[b])}")
            problems.append(f"a cycle of {kind} between {', '.join(component)}:\n    " + "\n    ".join(steps))
    for members, number in table.loops:
        if members not in seen_loops:
            problems.append(f"{shown}:{number}: the loop between {', '.join(sorted(members))} is gone; "
                            "remove it from the table")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[1],
                        help="repository root (default: this checkout)")
    args = parser.parse_args()
    root = args.root.resolve()
    problems = check(root, root / "cmake" / "Layers.txt")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"layering: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    print(f"layering: clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
