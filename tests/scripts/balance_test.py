#!/usr/bin/python3
"""scripts/balance on a fixture matrix (two waves, two seeds, a short campaign, a one-wave
card matrix): the summary has its shape, its figures are those of the runs the game plays
itself, and the goals block names what it missed.

  balance_test.py GAME_BINARY
"""

import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FIXTURE = ROOT / "tests/data/tuning_small"


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def play(game, home, arguments):
    report = Path(home) / "direct.json"
    environment = dict(os.environ, XDG_DATA_HOME=str(Path(home) / "data"), XDG_CONFIG_HOME=str(Path(home) / "config"))
    environment.pop("DISPLAY", None)
    subprocess.run([game, "--headless", "--tuning", str(FIXTURE), "--card-policy", "attacks", "--ads", "never",
                    "--report", str(report)] + arguments,
                   env=environment, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return json.loads(report.read_text())["runs"]


def main():
    game = sys.argv[1]
    try:
        import matplotlib  # noqa: F401
        plotting = True
    except ImportError:
        plotting = False
        print("balance test: python3-matplotlib is missing, the plots are not checked (summary only)")
    with tempfile.TemporaryDirectory(prefix="ck-balance-test-") as home:
        out = Path(home) / "out"
        command = [str(ROOT / "scripts/balance"), "--exe", game, "--tuning", str(FIXTURE), "--waves", "0,1",
                   "--seeds", "1,2", "--profiles", "idle,perfect,aim5_shop", "--campaign-runs", "3",
                   "--campaign-seeds", "1,2", "--card-waves", "1", "--card-seeds", "1", "--jobs", "4",
                   "--out", str(out)] + ([] if plotting else ["--no-plot"])
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        summary = json.loads((out / "summary.json").read_text())
        if plotting:
            for name in ("win_rate.png", "campaigns.png", "economy.png", "kill_share.png"):
                check((out / name).stat().st_size > 0, "no plot " + name)

        check(summary["matrix"]["waves"] == [0, 1] and summary["matrix"]["seeds"] == [1, 2], "matrix as asked")
        check(set(summary["profiles"]) == {"idle", "perfect", "aim5_shop"}, "one entry per profile")
        check(summary["simulated_to_real_time"] > 0, "a simulated-to-real-time ratio")

        # Every goal says its value, its target and whether it is met; "missed" names the unmet ones.
        goals = summary["goals"]
        missed = goals.pop("missed")
        for name, entry in goals.items():
            check(set(entry) == {"value", "target", "met"}, "goal %s has value, target and met" % name)
        check(missed == [name for name, entry in goals.items() if not entry["met"]], "missed names the unmet goals")
        idle_rates = [1 - row["win_rate"] for w, row in summary["profiles"]["idle"]["by_wave"].items() if int(w) >= 2]
        check(goals["idle_loses_from_wave_2"]["value"] == (min(idle_rates) if idle_rates else None), "idle goal")

        # Each fresh run is what the game itself plays with the same options (the idle player
        # without --autoplay).
        for profile, extra in (("perfect", ["--autoplay", "--aim-error", "0.0", "--shop", "none"]), ("idle", [])):
            fresh = [c for c in summary["runs"] if c["profile"] == profile]
            check(len(fresh) == 4, "one run per wave and seed of " + profile)
            for cell in fresh:
                last = play(game, home, ["--wave", str(cell["wave"]), "--seed", str(cell["seed"])] + extra)[-1]
                for key in ("game_seconds", "coins_earned", "arrived", "level_ups"):
                    check(cell[key] == last[key], "%s of %s differs: the game's %s" % (key, cell, last[key]))
                check(cell["kills_by"] == {k: v for k, v in last["kills_by"].items() if v}, "kills of " + str(cell))
                check(cell["won"] == (last["outcome"] == "win"), "won of " + str(cell))

        # A campaign is the game's own run of runs from wave 0 on one save.
        entry = summary["profiles"]["aim5_shop"]["campaign"]
        for seed in (1, 2):
            cells = sorted((c for c in summary["runs"] if c["profile"] == "aim5_shop" and c["seed"] == seed),
                           key=lambda c: c["attempt"])
            runs = play(game, home, ["--wave", "0", "--runs", "3", "--seed", str(seed), "--autoplay", "--aim-error",
                                     "5.0", "--shop", "cheapest"])
            check(len(cells) == len(runs) == 3, "three attempts of seed %d" % seed)
            for c, run in zip(cells, runs):
                check((c["wave"], c["won"], c["game_seconds"], c["coins_earned"]) ==
                      (run["wave"], run["outcome"] == "win", run["game_seconds"], run["coins_earned"]),
                      "campaign run %s is the game's %s" % (c, run))
                check(c["coins_spent"] == sum(p["coins"] for p in run["purchases"]), "coins spent of " + str(c))
            mine = entry["seeds"][str(seed)]
            check(mine["wave_by_run"] == [run["wave"] for run in runs], "wave by run of seed %d" % seed)
            won = [run["wave"] for run in runs if run["outcome"] == "win"]
            check(mine["highest_wave_won"] == (max(won) if won else None), "highest wave won of seed %d" % seed)

        # The card matrix: every kind of the fixture's catalogue against no card, at its wave.
        kinds = [k["kind"] for k in json.loads((FIXTURE / "cards.json").read_text())["kinds"]]
        check(sorted(summary["cards"]) == sorted(kinds), "a row per card kind")
        check(sorted(goals["each_card_changes_the_win_rate"]["value"]) == sorted(kinds), "the card goal names each kind")

        # The figures by wave are those of its runs: every attempt at the wave.
        for name, profile in summary["profiles"].items():
            kills = {}
            for wave, row in profile["by_wave"].items():
                cells = [c for c in summary["runs"] if c["profile"] == name and str(c["wave"]) == wave]
                check(row["runs"] == len(cells) and row["wins"] == sum(c["won"] for c in cells),
                      "wins of %s wave %s" % (name, wave))
                check(row["win_rate"] == round(row["wins"] / len(cells), 3), "win rate of %s wave %s" % (name, wave))
                check(abs(row["mean_game_seconds"] - sum(c["game_seconds"] for c in cells) / len(cells)) < 0.01,
                      "mean length")
                for c in cells:
                    for source, count in c["kills_by"].items():
                        kills[source] = kills.get(source, 0) + count
            total = sum(kills.values())
            shares = {k: round(v / total, 3) for k, v in sorted(kills.items())} if total else {}
            check(profile["kill_share_by_band"]["0-9"] == shares, "kill shares of " + name)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
