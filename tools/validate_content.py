#!/usr/bin/env python3
"""Checks content/StaticData.plist and content/GameStateData.plist before they ship.

The game stops loading at the first bad key and tells the player nothing useful, so this tool
catches the usual editing slips first: a key spelt wrong, an integer written as text, a missing
upgrade step, a statistic beyond what the menu bars can show, a mission nobody can meet.

    tools/validate_content.py                 check the repo's content/ folder
    tools/validate_content.py --content DIR   check another folder
    tools/validate_content.py --summary       also print the rifle and mission progression

Exit status 0 when both files pass, 1 when any check fails (every problem is listed).
"""

import argparse
import plistlib
import re
import sys
from pathlib import Path
from xml.parsers.expat import ExpatError

STATIC_FILE = "StaticData.plist"
STATE_FILE = "GameStateData.plist"

RIFLE_KEYS = ["M24", "SV-98 Tactical", "QBU-88", "M107", "APR570", "Thunder2000", "Blaze A80"]
CAR_NAMES = ["Sedan", "SUV", "Coupé", "Taxi", "Limo", "Pickup", "Copcar"]
MISSION_TYPES = ["standard", "boss", "driving", "support", "mayor"]
# The key of a region record that says which standard mission's win opens each other type.
OPENINGS_KEY = "openAfterStandard"

# Upgrade code -> (list that holds its steps, fewest steps the showcase models are built for,
# statistics the upgrades window shows a gain for). The showcase focuses scope piece 5 and
# magazine piece 6, hence four scope and five clip steps at least.
UPGRADE_TYPES = {
    "bu": ("BarrelUpgrade", 3, {"damage", "range"}),
    "au": ("AmmoUpgrade", 3, {"damage", "reload"}),
    "su": ("StockUpgrade", 3, {"damage", "range", "stability"}),
    "pu": ("PistolGrip", 3, {"stability", "reload"}),
    "sc": ("ScopeUpgrades", 4, {"zoom"}),
    "cu": ("ClipUpgrade", 5, {"clip", "reload"}),
}
# Stored in the save but never sold: their lists stay empty.
UNSOLD_LISTS = ["SilencerUpgrade", "NightVisionUpgrade"]
SAVED_CODES = ["cu", "nv", "sp", "su", "bu", "sc", "au", "pu"]

# Full bars in the arsenal and upgrades windows; reload fills the bar at 1.5 s and below.
BAR_SCALE = {"damage": 850, "range": 3000, "stability": 100, "zoom": 25, "clip": 20}
FASTEST_RELOAD = 1.5
MAX_ENERGY = 10
# The scene of a driving or support mission is picked by its number modulo 20.
SCENE_CYCLE = 20
# The game registers a mission scene under each level key of these regions and numbers.
SCENE_REGIONS = 5
SCENE_MISSIONS_PER_TYPE = 40

INT32 = (-(2**31), 2**31 - 1)
# The largest reward (money, XP, head-shot money) or price (money or gold) a record may hold: far
# above what the game pays or sells, far below the balances' 32-bit limit. The game refuses the
# same amounts when it loads the data.
LARGEST_AMOUNT = 9_999_999
TEXT_DECIMAL = re.compile(r"-?\d+(\.\d+)?")
TEXT_INTEGER = re.compile(r"-?\d+")
STEP_NAME = re.compile(r"(bu|au|su|pu|sc|cu)([1-9]\d*)")
STAT_NAMES = ["damage", "range", "stability", "zoom", "clip", "reload"]


class Report:
    """Collects problems as 'file: where: what' lines."""

    def __init__(self):
        self.problems = []

    def error(self, where, message):
        self.problems.append(f"{where}: {message}")


# --- reading typed values -------------------------------------------------------------------

def is_int(value):
    return type(value) is int and INT32[0] <= value <= INT32[1]


KINDS = {
    "text": (lambda v: isinstance(v, str), "text"),
    "integer": (is_int, "a 32-bit integer"),
    "boolean": (lambda v: type(v) is bool, "true or false"),
    "table": (lambda v: isinstance(v, dict), "a dict"),
    "list": (lambda v: isinstance(v, list), "an array"),
    "text decimal": (lambda v: isinstance(v, str) and TEXT_DECIMAL.fullmatch(v),
        "text holding a decimal like 2.5"),
    "text integer": (lambda v: isinstance(v, str) and TEXT_INTEGER.fullmatch(v),
        "text holding a whole number"),
    "any": (lambda v: True, "anything"),
}


def read_record(report, where, record, layout):
    """Checks a dict against {key: (kind, required)}; returns the values that passed, by key."""
    values = {}
    if not isinstance(record, dict):
        report.error(where, "should be a dict")
        return values
    for key in record:
        if key not in layout:
            report.error(where, f'unknown key "{key}" (the game never reads it; misspelt?)')
    for key, (kind, required) in layout.items():
        if key not in record:
            if required:
                report.error(where, f'missing required key "{key}"')
            continue
        accepts, wanted = KINDS[kind]
        if not accepts(record[key]):
            report.error(where, f'"{key}" should be {wanted}, found {record[key]!r}')
            continue
        values[key] = record[key]
    return values


def check_amounts(report, at, values, keys):
    """Rewards and prices: whole amounts from 0 to LARGEST_AMOUNT (text integers read as numbers)."""
    for key in keys:
        if key in values and not 0 <= int(values[key]) <= LARGEST_AMOUNT:
            report.error(at, f'"{key}" {values[key]} is outside 0..{LARGEST_AMOUNT}')


def decimal(text):
    """Text decimals always use a point, whatever the machine's locale."""
    return float(text)


# --- file format ------------------------------------------------------------------------------

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
          '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
          '<plist version="1.0">\n')


def load(report, path):
    """Parses a plist and checks the house format: standard header, tabs, sorted keys."""
    name = path.name
    try:
        raw = path.read_bytes()
        text = raw.decode("utf-8")
        data = plistlib.loads(raw, fmt=plistlib.FMT_XML)
    except (OSError, UnicodeDecodeError, ExpatError, plistlib.InvalidFileException, ValueError) as err:
        report.error(name, f"cannot be read as an XML property list: {err}")
        return None
    if not text.startswith(HEADER):
        report.error(name, "should start with the standard XML header, plist DOCTYPE and version 1.0")
    for line_number, line in enumerate(text.splitlines(), 1):
        if line.startswith(" "):
            report.error(f"{name}:{line_number}", "indent with tabs, not spaces")
            break
    check_sorted(report, name, data)
    if not isinstance(data, dict):
        report.error(name, "the root should be a dict")
        return None
    return data


def check_sorted(report, where, value):
    if isinstance(value, dict):
        keys = list(value)
        if keys != sorted(keys):
            report.error(where, "keys should be in sorted order so diffs stay small")
        for key, inner in value.items():
            check_sorted(report, f"{where}/{key}", inner)
    elif isinstance(value, list):
        for index, inner in enumerate(value):
            check_sorted(report, f"{where}[{index}]", inner)


# --- vehicles ---------------------------------------------------------------------------------

CAR_LAYOUT = {
    "name": ("text", True), "carKey": ("text", True), "price": ("integer", True),
    "priceGold": ("integer", False), "durability": ("integer", True), "speed": ("integer", True),
    "steering": ("integer", True), "acceleration": ("integer", True),
}
# The garage shows speed of 400, steering of 60, durability of 250, and acceleration as
# (11 - acceleration) seconds, so 1 to 10 keeps that time positive.
CAR_RANGES = {"speed": (1, 400), "steering": (1, 60), "durability": (1, 250), "acceleration": (1, 10)}


def check_cars(report, section):
    where = f"{STATIC_FILE}: Cars"
    cars = read_record(report, where, section, {"allCars": ("list", True)}).get("allCars", [])
    names = [car.get("name") if isinstance(car, dict) else None for car in cars]
    if names != CAR_NAMES:
        report.error(f"{where}/allCars", f"vehicles should be {CAR_NAMES} in this order, found {names}")
    keys = {}
    for index, car in enumerate(cars):
        at = f"{where}/allCars[{index}]"
        values = read_record(report, at, car, CAR_LAYOUT)
        if "name" in values and values.get("carKey") != values["name"].lower():
            report.error(at, f'"carKey" should be the lower-case name "{values["name"].lower()}"')
        for stat, (low, high) in CAR_RANGES.items():
            if stat in values and not low <= values[stat] <= high:
                report.error(at, f'"{stat}" {values[stat]} is outside {low}..{high}')
        check_amounts(report, at, values, ["price", "priceGold"])
        if "carKey" in values:
            keys[values["carKey"]] = values
    return keys


# --- rifles -----------------------------------------------------------------------------------

RIFLE_LAYOUT = {
    "fireRate": ("integer", True), "damage": ("integer", True), "clipSize": ("integer", True),
    "name": ("text", True), "gunKey": ("text", True), "kickPower": ("integer", True),
    "reloadTime": ("text decimal", True), "stability": ("text decimal", True),
    "range": ("text decimal", True), "maxZoom": ("integer", True), "price": ("integer", False),
    "priceGold": ("integer", False), "Upgrades": ("table", True),
}
STEP_LAYOUT = {
    "name": ("text", True), "uniqueName": ("text", True), "price": ("text decimal", True),
    "priceGold": ("integer", False), "stats": ("table", True),
}


def zero_stats():
    return dict.fromkeys(STAT_NAMES, 0.0)


def check_step(report, at, code, step):
    """Returns (step number, price, gold price, statistics added) or None."""
    values = read_record(report, at, step, STEP_LAYOUT)
    if "uniqueName" not in values or "stats" not in values or "price" not in values:
        return None
    match = STEP_NAME.fullmatch(values["uniqueName"])
    if not match or match.group(1) != code:
        report.error(at,
            f'"uniqueName" {values["uniqueName"]!r} should be "{code}" followed by its step number')
        return None
    price = decimal(values["price"])
    # Upgrade prices are read back from the window's label as whole numbers.
    if price != int(price) or not 0 < price <= LARGEST_AMOUNT:
        report.error(at, f'"price" {values["price"]} should be a whole amount from 1 to {LARGEST_AMOUNT}')
    check_amounts(report, at, values, ["priceGold"])
    gold = values.get("priceGold", 0)
    gains = zero_stats()
    shown = UPGRADE_TYPES[code][2]
    for stat, text in values["stats"].items():
        if stat not in STAT_NAMES:
            report.error(at, f'unknown statistic "{stat}" (known: {", ".join(STAT_NAMES)})')
            continue
        if not KINDS["text decimal"][0](text):
            report.error(at, f'statistic "{stat}" should be text holding a decimal, found {text!r}')
            continue
        gain = decimal(text)
        if stat in ("zoom", "clip") and gain != int(gain):
            report.error(at, f'"{stat}" is a whole number; the fraction of {text} would be dropped')
        if stat not in shown:
            report.error(at,
                f'the upgrades window shows no "{stat}" gain for this type (it shows {sorted(shown)})')
        worse = gain > 0 if stat == "reload" else gain < 0
        if worse:
            report.error(at, f'"{stat}" {text} makes the rifle worse')
        gains[stat] += gain
    if all(gains[stat] == 0 for stat in STAT_NAMES):
        report.error(at, "adds nothing to the rifle")
    return int(match.group(2)), price, gold, gains


def check_upgrades(report, at, upgrades):
    """Returns {code: [gains of step 1, step 2, ...]} for the steps that passed."""
    layout = {name: ("list", True) for name, _, _ in UPGRADE_TYPES.values()}
    layout.update({name: ("list", True) for name in UNSOLD_LISTS})
    lists = read_record(report, at, upgrades, layout)
    for name in UNSOLD_LISTS:
        if lists.get(name):
            report.error(f"{at}/{name}", "should stay empty: these upgrades are never sold")
    steps = {}
    for code, (list_name, fewest, _) in UPGRADE_TYPES.items():
        found = []
        for index, step in enumerate(lists.get(list_name, [])):
            checked = check_step(report, f"{at}/{list_name}[{index}]", code, step)
            if checked:
                found.append(checked)
        numbers = [n for n, _, _, _ in found]
        if numbers != list(range(1, len(found) + 1)):
            report.error(f"{at}/{list_name}",
                f'steps should be {code}1, {code}2, ... in order, found {numbers}')
        if len(found) < fewest:
            report.error(f"{at}/{list_name}", f"needs at least {fewest} steps, has {len(found)}")
        for (n, price, gold, _), (_, next_price, next_gold, _) in zip(found, found[1:]):
            if next_price <= price:
                report.error(f"{at}/{list_name}", f"{code}{n + 1} should cost more money than {code}{n}")
            if gold and next_gold and next_gold < gold:
                report.error(f"{at}/{list_name}", f"{code}{n + 1} should not cost less gold than {code}{n}")
        steps[code] = [gains for _, _, _, gains in found]
    return steps


STAT_KEYS = ["damage", "range", "stability", "maxZoom", "clipSize", "reloadTime"]


def rifle_stats(values):
    return {
        "damage": float(values.get("damage", 0)), "range": decimal(values.get("range", "0")),
        "stability": decimal(values.get("stability", "0")), "zoom": float(values.get("maxZoom", 0)),
        "clip": float(values.get("clipSize", 0)), "reload": decimal(values.get("reloadTime", "0")),
    }


def add_steps(stats, steps, levels):
    total = dict(stats)
    for code, gains in steps.items():
        for step in gains[: levels.get(code, 0)]:
            for stat in STAT_NAMES:
                total[stat] += step[stat]
    return total


def check_within_bars(report, at, stats, what):
    for stat, scale in BAR_SCALE.items():
        if not 0 < stats[stat] <= scale:
            report.error(at, f"{what} {stat} {stats[stat]:g} should be above 0 and at most {scale}")
    if stats["reload"] < FASTEST_RELOAD:
        report.error(at, f"{what} reload {stats['reload']:g} s is faster than the bar's {FASTEST_RELOAD} s")


def check_weapons(report, section):
    where = f"{STATIC_FILE}: Weapons"
    rifles = read_record(report, where, section, {"allWeapons": ("list", True)}).get("allWeapons", [])
    keys = [rifle.get("gunKey") if isinstance(rifle, dict) else None for rifle in rifles]
    if keys != RIFLE_KEYS:
        report.error(f"{where}/allWeapons", f"rifles should be {RIFLE_KEYS} in this order, found {keys}")
    found = {}
    for index, rifle in enumerate(rifles):
        at = f"{where}/allWeapons[{index}]"
        values = read_record(report, at, rifle, RIFLE_LAYOUT)
        at = f"{at} ({values.get('gunKey', '?')})"
        check_amounts(report, at, values, ["price", "priceGold"])
        steps = check_upgrades(report, f"{at}/Upgrades", values.get("Upgrades", {}))
        base = rifle_stats(values)
        best = add_steps(base, steps, {code: len(gains) for code, gains in steps.items()})
        if all(key in values for key in STAT_KEYS):
            check_within_bars(report, at, base, "base")
            check_within_bars(report, at, best, "fully upgraded")
        if "gunKey" in values:
            found[values["gunKey"]] = {"values": values, "steps": steps, "base": base, "best": best}
    return found


# --- missions ---------------------------------------------------------------------------------

MISSION_LAYOUT = {
    "levelKey": ("text", True), "levelName": ("text", True), "levelToOpen": ("text", False),
    "mayorMessage": ("text", False), "levelMessage": ("text", True), "energy": ("integer", True),
    "levelMoneyReward": ("text integer", True), "levelXpReward": ("text integer", True),
    "criminalHp": ("integer", False), "zombiesToKill": ("text integer", False),
    "headShotReward": ("integer", True), "wind": ("integer", False), "distance": ("integer", False),
    "isCarLevel": ("any", False), "isUpgradeMandatory": ("boolean", True),
    "isNightMission": ("boolean", True), "weather": ("text", False), "reqStability": ("text decimal", True),
    "reqReloadTime": ("text decimal", True), "reqDamage": ("text decimal", True),
    "reqRange": ("text decimal", True), "reqZoom": ("text integer", True), "reqClip": ("text integer", True),
}
# What "weather" may hold; a mission without the key is clear.
WEATHERS = ["clear", "rain", "mist"]
REQUIREMENTS = {"reqDamage": "damage", "reqRange": "range", "reqStability": "stability",
                "reqZoom": "zoom", "reqClip": "clip", "reqReloadTime": "reload"}
# A reload requirement longer than this asks nothing of any rifle.
SLOWEST_RELOAD_ASKED = 5.0


def requirements(values):
    return {stat: decimal(values.get(key, "0")) for key, stat in REQUIREMENTS.items()}


def meets(stats, required):
    """The menus' test: a statistic asked for (not 0) is met when the rifle has at least as much,
    and a reload time when the rifle reloads in at most that long."""
    return all(need == 0 or (stats[stat] <= need if stat == "reload" else need <= stats[stat])
               for stat, need in required.items())


def check_mission(report, at, mission_type, mission, rifles):
    values = read_record(report, at, mission, MISSION_LAYOUT)
    if values.get("levelKey", mission_type) != mission_type:
        report.error(at,
            f'"levelKey" is "{values["levelKey"]}" but the mission is listed under "{mission_type}"')
    for text in ("levelName", "levelMessage"):
        if values.get(text) == "":
            report.error(at, f'"{text}" is empty')
    if "energy" in values and values["energy"] < 0:
        report.error(at, f'"energy" {values["energy"]} is outside 0..{MAX_ENERGY}: starting would give energy')
    if "energy" in values and values["energy"] > MAX_ENERGY:
        report.error(at, f'"energy" {values["energy"]} can never be paid: energy tops out at {MAX_ENERGY}')
    check_amounts(report, at, values, ["levelMoneyReward", "levelXpReward", "headShotReward"])
    if "weather" in values and values["weather"] not in WEATHERS:
        report.error(at, f'"weather" "{values["weather"]}" is not one of {", ".join(WEATHERS)}')
    if isinstance(mission, dict) and mission.get("isCarLevel", True) is not True:
        report.error(at,
            '"isCarLevel" marks a driving mission by being there at all; remove it or set it true')
    required = requirements(values)
    for stat, need in required.items():
        if stat == "reload":
            if need != 0 and not FASTEST_RELOAD <= need <= SLOWEST_RELOAD_ASKED:
                report.error(at, f"required reload {need:g} s is outside {FASTEST_RELOAD}..{SLOWEST_RELOAD_ASKED} "
                             "(0 for not asked)")
        elif need < 0 or need > BAR_SCALE[stat]:
            report.error(at, f"required {stat} {need:g} is outside 0..{BAR_SCALE[stat]}")
    if rifles and not any(meets(rifle["best"], required) for rifle in rifles.values()):
        report.error(at, "no fully upgraded rifle meets these requirements")
    return values


def check_levels(report, section, rifles):
    where = f"{STATIC_FILE}: Levels"
    regions = read_record(report, where, section, {"allLevels": ("list", True)}).get("allLevels", [])
    if not regions:
        report.error(f"{where}/allLevels", "needs at least one region")
    if len(regions) > SCENE_REGIONS:
        report.error(f"{where}/allLevels", f"the game has mission scenes for regions 1..{SCENE_REGIONS} only")
    missions = {}  # level key -> checked values, in file order
    for region_index, region in enumerate(regions):
        region_number = region_index + 1
        at = f"{where}/allLevels[{region_index}] (region {region_number})"
        if not isinstance(region, dict):
            report.error(at, "should be a dict of mission type -> list of missions")
            continue
        for mission_type, listed in region.items():
            at_type = f"{at}/{mission_type}"
            if mission_type == OPENINGS_KEY:
                continue
            if mission_type not in MISSION_TYPES:
                report.error(at_type, f"unknown mission type (known: {', '.join(MISSION_TYPES)})")
                continue
            if not isinstance(listed, list):
                report.error(at_type, "should be an array of missions")
                continue
            if mission_type in ("driving", "support") and len(listed) >= SCENE_CYCLE:
                report.error(at_type, f"mission {SCENE_CYCLE} and later would replay the scene of an earlier "
                             "mission; keep at most 19")
            elif len(listed) > SCENE_MISSIONS_PER_TYPE:
                report.error(at_type, f"the game has mission scenes for numbers 1..{SCENE_MISSIONS_PER_TYPE} only")
            previous = None
            for index, mission in enumerate(listed):
                key = f"{region_number}-{mission_type}-{index + 1}"
                values = check_mission(report, f"{at_type}[{index}] ({key})", mission_type, mission, rifles)
                missions[key] = values
                if previous is not None:
                    for reward in ("levelMoneyReward", "levelXpReward"):
                        known = reward in values and reward in previous
                        if known and int(values[reward]) < int(previous[reward]):
                            report.error(f"{at_type}[{index}] ({key})",
                                f'"{reward}" falls below the mission before')
                previous = values
        check_openings(report, at, region)
    check_level_keys(report, where, regions, missions)
    return missions, len(regions)


def check_openings(report, at, region):
    """Each other type the region has missions of opens when one of its standard missions is won:
    the number lies in 1..the region's standard count, and names only types the region has."""
    at = f"{at}/{OPENINGS_KEY}"
    openings = region.get(OPENINGS_KEY, {})
    if not isinstance(openings, dict):
        report.error(at, "should be a dict of mission type -> standard mission number")
        return
    standards = region.get("standard", [])
    standards = len(standards) if isinstance(standards, list) else 0
    for mission_type, number in openings.items():
        listed = region.get(mission_type)
        if mission_type == "standard":
            report.error(at, '"standard" is not opened by a standard mission')
        elif not isinstance(listed, list) or not listed:
            report.error(at, f'"{mission_type}": the region has no missions of this type')
        elif not is_int(number):
            report.error(at, f'"{mission_type}" should be a 32-bit integer, found {number!r}')
        elif not 1 <= number <= standards:
            report.error(at, f'"{mission_type}" {number} is outside 1..{standards} (the region\'s standard missions)')
    for mission_type, listed in region.items():
        if mission_type in (OPENINGS_KEY, "standard") or not isinstance(listed, list) or not listed:
            continue
        if mission_type not in openings:
            report.error(at, f'missing "{mission_type}": nothing would open the region\'s {mission_type} missions')


def check_level_keys(report, where, regions, missions):
    for key, values in missions.items():
        target = values.get("levelToOpen")
        if target is not None and target not in missions:
            report.error(f"{where} ({key})", f'"levelToOpen" names no mission: {target!r}')
    # Mission counts are found by searching the keys for "region-type", so region 11 would also
    # be counted as region 1; make sure every count comes out right.
    for region_index, region in enumerate(regions):
        if not isinstance(region, dict):
            continue
        for mission_type, listed in region.items():
            if not isinstance(listed, list):
                continue
            probe = f"{region_index + 1}-{mission_type}"
            counted = sum(probe in key for key in missions)
            if counted != len(listed):
                report.error(f"{where} ({probe})",
                    f"the game would count {counted} missions, not {len(listed)}")
    names = {}
    for key, values in missions.items():
        name = values.get("levelName")
        if name is None:
            continue
        if name in names:
            report.error(f"{where} ({key})", f'"levelName" {name!r} is already used by {names[name]}')
        names.setdefault(name, key)
    window = [f"1-standard-{n}" for n in range(1, 10)]
    missing = [key for key in window if key not in missions]
    if missing:
        report.error(where,
            f"the missions window lists nine standard missions of region 1; missing {missing}")


# --- waves ------------------------------------------------------------------------------------

# What the mission scene is built for: a spawn point and a chase target per dinosaur of a wave,
# every poacher standing in the level from the start.
MOST_DINOSAURS_IN_A_WAVE = 24
MOST_POACHERS = 12
MOST_WAVES = 12
# Far beyond what any rifle could stop in a mission: a health above it is a slip of the pen.
MOST_DINOSAUR_HEALTH = 100_000
DINOSAUR_HEALTH_KEYS = ("raptorHealth", "triceratopsHealth", "rexHealth")
PLAN_LAYOUT = {
    "fromMission": ("integer", True), "poachers": ("integer", True),
    "spawnSeconds": ("text decimal", True), "waves": ("list", True),
    **{key: ("integer", True) for key in DINOSAUR_HEALTH_KEYS},
    "region": ("integer", False),
}
WAVE_LAYOUT = {"raptors": ("integer", True), "triceratops": ("integer", True), "rexes": ("integer", True)}


def check_waves(report, section, missions):
    """Returns {mission type: [(fromMission, poachers, [wave sizes], region)]} for the plans that passed
    (region 0: every region without plans of its own)."""
    where = f"{STATIC_FILE}: Waves"
    found = {}
    if not isinstance(section, dict):
        report.error(where, "should be a dict of mission type -> list of wave plans")
        return found
    for mission_type, plans in section.items():
        at_type = f"{where}/{mission_type}"
        if mission_type not in MISSION_TYPES:
            report.error(at_type, f"unknown mission type (known: {', '.join(MISSION_TYPES)})")
            continue
        if not isinstance(plans, list) or not plans:
            report.error(at_type, "should be a non-empty array of wave plans")
            continue
        checked = []
        last_of_region = {}  # region (0: every region) -> the fromMission of its plan so far
        for index, plan in enumerate(plans):
            at = f"{at_type}[{index}]"
            values = read_record(report, at, plan, PLAN_LAYOUT)
            region = values.get("region", 0)
            if region < 0:
                report.error(at, '"region" should be 1 or more (0 or none: every region)')
            first = values.get("fromMission")
            if first is not None:
                last = last_of_region.get(region)
                if last is None and first != 1:
                    report.error(at, '"fromMission" of the first plan should be 1')
                elif last is not None and first <= last:
                    report.error(at, f'"fromMission" {first} should be above the plan before\'s {last}')
                last_of_region[region] = first
            if not 0 <= values.get("poachers", 0) <= MOST_POACHERS:
                report.error(at, f'"poachers" should be 0..{MOST_POACHERS}')
            if "spawnSeconds" in values and not decimal(values["spawnSeconds"]) > 0:
                report.error(at, '"spawnSeconds" should be above 0')
            for key in DINOSAUR_HEALTH_KEYS:
                if key in values and not 1 <= values[key] <= MOST_DINOSAUR_HEALTH:
                    report.error(at, f'"{key}" {values[key]} is outside 1..{MOST_DINOSAUR_HEALTH}')
            waves = values.get("waves", [])
            if not 1 <= len(waves) <= MOST_WAVES:
                report.error(at, f'"waves" should hold 1..{MOST_WAVES} waves')
            sizes = []
            for wave_index, wave in enumerate(waves):
                at_wave = f"{at}/waves[{wave_index}]"
                counts = read_record(report, at_wave, wave, WAVE_LAYOUT)
                if any(count < 0 for count in counts.values()):
                    report.error(at_wave, "counts cannot be negative")
                size = sum(counts.values())
                if not 1 <= size <= MOST_DINOSAURS_IN_A_WAVE:
                    report.error(at_wave, f"sends {size} dinosaurs; a wave sends 1..{MOST_DINOSAURS_IN_A_WAVE} "
                                 "(a wave of none is never beaten)")
                sizes.append((size, counts.get("rexes", 0)))
            if mission_type == "boss" and waves and not sizes[-1][1]:
                report.error(at, "a boss mission's last wave should bring a rex")
            if first is not None:
                checked.append((first, values.get("poachers", 0), [size for size, _ in sizes], region))
        found[mission_type] = checked
    for mission_type in sorted({key.split("-")[1] for key in missions}):
        if mission_type not in found:
            report.error(where, f'no wave plan for the "{mission_type}" missions')
            continue
        regions = {plan[3] for plan in found[mission_type]}
        for key in missions:
            region, key_type = key.split("-")[0], key.split("-")[1]
            if key_type == mission_type and 0 not in regions and int(region) not in regions:
                report.error(where, f'no wave plan for the "{mission_type}" missions of region {region} ({key})')
                break
    return found


# --- static data ------------------------------------------------------------------------------

def check_static(report, data):
    sections = read_record(report, STATIC_FILE, data, {
        "Cars": ("table", True), "Weapons": ("table", True), "Levels": ("table", True),
        "Waves": ("table", True), "Player": ("table", False), "Misc": ("table", False)})
    cars = check_cars(report, sections.get("Cars", {}))
    rifles = check_weapons(report, sections.get("Weapons", {}))
    missions, regions = check_levels(report, sections.get("Levels", {}), rifles)
    waves = check_waves(report, sections.get("Waves", {}), missions)
    return cars, rifles, missions, regions, waves


# --- saved state template ---------------------------------------------------------------------

STATE_LAYOUT = {
    "gold": ("integer", True), "money": ("integer", True), "xp": ("integer", True),
    "energy": ("integer", True), "energyTimer": ("text integer", True), "powerups": ("table", True),
    "equippedGun": ("text", True), "equippedCar": ("text", True), "isBought": ("table", True),
    "carHealths": ("table", True), "upgradedWeapons": ("table", True), "levelStatus": ("list", True),
}
POWERUPS = ["spotter", "slowmo", "stable"]


def check_state(report, state, cars, rifles, missions, regions):
    where = STATE_FILE
    values = read_record(report, where, state, STATE_LAYOUT)
    for balance in ("gold", "money", "xp"):
        if values.get(balance, 0) < 0:
            report.error(where, f'"{balance}" cannot start negative')
    if not 0 <= values.get("energy", 0) <= MAX_ENERGY:
        report.error(where, f'"energy" should be 0..{MAX_ENERGY}')
    if "energyTimer" in values and not -(2**63) <= int(values["energyTimer"]) < 2**63:
        report.error(where, '"energyTimer" should fit a 64-bit integer')
    read_record(report, f"{where}: powerups", values.get("powerups", {}),
                {name: ("integer", True) for name in POWERUPS})

    owned = values.get("isBought", {})
    for key, text in owned.items():
        if text != key:
            report.error(f"{where}: isBought", f'"{key}" should hold its own key as text')
        if key not in rifles and key not in cars:
            report.error(f"{where}: isBought", f'"{key}" is neither a rifle nor a vehicle')
    for field, known, kind in (("equippedGun", rifles, "rifle"), ("equippedCar", cars, "vehicle")):
        key = values.get(field)
        if key is not None and key not in known:
            report.error(where, f'"{field}" {key!r} is not a {kind} key')
        elif key is not None and key not in owned:
            report.error(where, f'"{field}" {key!r} should also be in "isBought"')

    for key, health in values.get("carHealths", {}).items():
        if key not in cars:
            report.error(f"{where}: carHealths", f'"{key}" is not a vehicle key')
        if not is_int(health) or not 0 <= health <= 100:
            report.error(f"{where}: carHealths", f'"{key}" should be an integer health of 0..100')

    levels_of = {}
    for key, codes in values.get("upgradedWeapons", {}).items():
        at = f"{where}: upgradedWeapons/{key}"
        if key not in rifles:
            report.error(at, "is not a rifle key")
            continue
        levels = read_record(report, at, codes, {code: ("text integer", False) for code in SAVED_CODES})
        levels_of[key] = {code: int(text) for code, text in levels.items()}
        for code, level in levels_of[key].items():
            most = len(rifles[key]["steps"].get(code, []))
            if not 0 <= level <= most:
                report.error(at, f'"{code}" level {level} is outside 0..{most}')

    check_progress(report, where, values.get("levelStatus", []), missions, regions)
    check_first_steps(report, values, rifles, missions, levels_of)


def check_progress(report, where, progress, missions, regions):
    if len(progress) < regions + 1:
        report.error(f"{where}: levelStatus",
            f"needs entries 1..{regions} (entry 0 is unused but must be there)")
    for region_number, region in enumerate(progress):
        at = f"{where}: levelStatus[{region_number}]"
        if region_number == 0:
            if not isinstance(region, dict):
                report.error(at, "should be a dict (it is never read)")
            continue
        types = read_record(report, at, region, {t: ("table", True) for t in MISSION_TYPES})
        for mission_type, entry in types.items():
            fields = read_record(report, f"{at}/{mission_type}", entry,
                                 {"lock": ("boolean", True), "number": ("text integer", True)})
            count = sum(key.startswith(f"{region_number}-{mission_type}-") for key in missions)
            if "number" in fields and not 1 <= int(fields["number"]) <= max(count, 1):
                report.error(f"{at}/{mission_type}", f'"number" should be 1..{max(count, 1)}')
    first = progress[1] if len(progress) > 1 and isinstance(progress[1], dict) else {}
    standard = first.get("standard")
    if not isinstance(standard, dict) or standard.get("lock") is not False:
        report.error(f"{where}: levelStatus[1]/standard",
            "should be unlocked, or a new player can play nothing")


def check_first_steps(report, values, rifles, missions, levels_of):
    """A new player should meet the first mission and afford a first upgrade."""
    rifle = rifles.get(values.get("equippedGun"))
    if rifle is None:
        return
    levels = levels_of.get(values["equippedGun"], {})
    stats = add_steps(rifle["base"], rifle["steps"], levels)
    first = missions.get("1-standard-1")
    if first is not None and not meets(stats, requirements(first)):
        report.error(STATE_FILE, "the starting rifle does not meet the requirements of 1-standard-1")
    upgrades = rifle["values"].get("Upgrades", {})
    prices = []
    for code, (list_name, _, _) in UPGRADE_TYPES.items():
        steps = upgrades.get(list_name, [])
        level = levels.get(code, 0)
        if isinstance(steps, list) and level < len(steps) and isinstance(steps[level], dict):
            price = steps[level].get("price")
            if KINDS["text decimal"][0](price):
                prices.append(decimal(price))
    if prices and values.get("money", 0) < min(prices):
        report.error(STATE_FILE,
            f'"money" {values.get("money")} buys no upgrade; the cheapest costs {min(prices):g}')


# --- summary ----------------------------------------------------------------------------------

def print_summary(rifles, missions, waves):
    def row(stats):
        return (f"{stats['damage']:>5g} {stats['range']:>6g} {stats['stability']:>5g} "
                f"{stats['zoom']:>4g} {stats['clip']:>4g} {stats['reload']:>6g}")
    print(f"{'rifle':<15} {'price':>7} {'gold':>5}   base: dmg  range  stab zoom clip reload"
          f"  | max: dmg  range  stab zoom clip reload")
    for key, rifle in rifles.items():
        values = rifle["values"]
        print(f"{key:<15} {values.get('price', 0):>7} {values.get('priceGold', 0):>5}   "
              f"{row(rifle['base'])}  | {row(rifle['best'])}")
    print()
    print(f"{'mission':<15} {'energy':>6} {'money':>6} {'xp':>4}"
          "   req: dmg range stab zoom clip reload   first rifle met")
    def order(key):
        region, mission_type, mission = key.split("-")
        return int(region), MISSION_TYPES.index(mission_type), int(mission)
    for key in sorted(missions, key=order):
        values = missions[key]
        required = requirements(values)
        first = next((k for k, r in rifles.items() if meets(r["best"], required)), "-")
        print(f"{key:<15} {values.get('energy', 0):>6} {values.get('levelMoneyReward', '?'):>6} "
              f"{values.get('levelXpReward', '?'):>4}   {required['damage']:>8g} {required['range']:>5g} "
              f"{required['stability']:>4g} {required['zoom']:>4g} {required['clip']:>4g} "
              f"{required['reload']:>6g}   {first}")
    print()
    print(f"{'waves':<10} {'region':>6} {'from':>4} {'poachers':>8}   dinosaurs per wave")
    for mission_type in MISSION_TYPES:
        for first, poachers, sizes, region in waves.get(mission_type, []):
            print(f"{mission_type:<10} {region or 'any':>6} {first:>4} {poachers:>8}   {', '.join(map(str, sizes))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, default=Path(__file__).resolve().parent.parent / "content",
                        help="folder holding the two plist files (default: the repo's content/)")
    parser.add_argument("--summary", action="store_true", help="print the rifle and mission progression")
    args = parser.parse_args()

    report = Report()
    static = load(report, args.content / STATIC_FILE)
    state = load(report, args.content / STATE_FILE)
    cars, rifles, missions, regions, waves = (check_static(report, static) if static is not None
                                              else ({}, {}, {}, 0, {}))
    if state is not None and static is not None:
        check_state(report, state, cars, rifles, missions, regions)
    elif state is not None:
        # Owned items, upgrade levels and progress can only be judged against the static data.
        read_record(report, STATE_FILE, state, STATE_LAYOUT)

    if args.summary:
        print_summary(rifles, missions, waves)
    for problem in report.problems:
        print(problem, file=sys.stderr)
    if report.problems:
        print(f"{len(report.problems)} problem(s) found in {args.content}", file=sys.stderr)
        return 1
    print(f"content OK: {len(cars)} vehicles, {len(rifles)} rifles, {len(missions)} missions"
          f" in {regions} regions")
    return 0


if __name__ == "__main__":
    sys.exit(main())
