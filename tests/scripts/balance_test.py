#!/usr/bin/python3
"""scripts/balance on a fixture matrix (two waves, two seeds): the summary has its shape and
its figures are those of the runs the game plays itself.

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
    subprocess.run([game, "--headless", "--autoplay", "--tuning", str(FIXTURE), "--card-policy", "attacks",
                    "--ads", "never", "--report", str(report)] + arguments,
                   env=environment, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return json.loads(report.read_text())["runs"]


def main():
    game = sys.argv[1]
    try:
        import matplotlib  # noqa: F401
        plotting = True
    except ImportError:
        plotting = False
        print("balance test: python3-matplotlib is missing, the plot is not checked (summary only)")
    with tempfile.TemporaryDirectory(prefix="ck-balance-test-") as home:
        out = Path(home) / "out"
        command = [str(ROOT / "scripts/balance"), "--exe", game, "--tuning", str(FIXTURE), "--waves", "0,1",
                   "--seeds", "1,2", "--profiles", "perfect,aim5_shop", "--spare-runs", "1", "--give-up", "2",
                   "--jobs", "4",
                   "--out", str(out)] + ([] if plotting else ["--no-plot"])
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        summary = json.loads((out / "summary.json").read_text())
        if plotting:
            check((out / "curve.png").stat().st_size > 0, "no plot written")

        check(summary["matrix"]["waves"] == [0, 1] and summary["matrix"]["seeds"] == [1, 2], "matrix as asked")
        check(set(summary["profiles"]) == {"perfect", "aim5_shop"}, "one entry per profile")
        fresh = [c for c in summary["runs"] if c["profile"] == "perfect"]
        check(len(fresh) == 4, "one run per wave and seed without the shop")
        check(summary["simulated_to_real_time"] > 0, "a simulated-to-real-time ratio")
        perfect_rates = [summary["profiles"]["perfect"]["by_wave"][w]["win_rate"] for w in ("0", "1")]
        check(summary["goals"]["perfect_lowest_win_rate_waves_0_to_10"] == min(perfect_rates),
              "the goals read the perfect player's rates")

        # Each fresh run is what the game itself plays with the same options.
        for cell in fresh:
            last = play(game, home, ["--wave", str(cell["wave"]), "--seed", str(cell["seed"]), "--shop", "none"])[-1]
            for key in ("game_seconds", "coins_earned", "kills_by"):
                check(cell[key] == last[key], "%s of %s differs: %s, the game's %s" % (key, cell, cell[key], last[key]))
            check(cell["won"] == (last["outcome"] == "win"), "won of " + str(cell))

        # A campaign is the game's own run of runs from wave 0, cut where it gives up (two
        # losses in a row) or after the last wave; three runs at most: two waves and one spare.
        for seed in (1, 2):
            cells = [c for c in summary["runs"] if c["profile"] == "aim5_shop" and c["seed"] == seed]
            runs = play(game, home, ["--wave", "0", "--runs", "3", "--seed", str(seed), "--aim-error", "5",
                                     "--shop", "cheapest"])
            kept, losses = [], 0
            for run in runs:
                if run["wave"] > 1 or losses == 2:
                    break
                kept.append(run)
                losses = 0 if run["outcome"] == "win" else losses + 1
            check([c["attempt"] for c in cells] == list(range(1, len(kept) + 1)), "attempts of seed %d" % seed)
            for cell, run in zip(cells, kept):
                check((cell["wave"], cell["won"], cell["game_seconds"], cell["coins_earned"]) ==
                      (run["wave"], run["outcome"] == "win", run["game_seconds"], run["coins_earned"]),
                      "campaign run %s is the game's %s" % (cell, run))
            past = [c["wave"] for c in cells if c["won"]]
            check(summary["profiles"]["aim5_shop"]["highest_wave_won"][str(seed)] == (max(past) if past else None),
                  "highest wave won of seed %d" % seed)

        # The figures by wave are those of its runs: every attempt at the wave.
        for name, profile in summary["profiles"].items():
            kills = {}
            for wave in ("0", "1"):
                cells = [c for c in summary["runs"] if c["profile"] == name and str(c["wave"]) == wave]
                row = profile["by_wave"][wave]
                check(row["runs"] == len(cells) and row["wins"] == sum(c["won"] for c in cells),
                      "wins of %s wave %s" % (name, wave))
                if not cells:
                    check(row["win_rate"] is None, "no rate without a run")
                    continue
                check(row["win_rate"] == round(row["wins"] / len(cells), 3), "win rate of %s wave %s" % (name, wave))
                check(abs(row["mean_game_seconds"] - sum(c["game_seconds"] for c in cells) / len(cells)) < 0.01,
                      "mean length")
                check(abs(row["mean_coins_earned"] - sum(c["coins_earned"] for c in cells) / len(cells)) < 0.01,
                      "mean coins")
                for c in cells:
                    for source, count in c["kills_by"].items():
                        kills[source] = kills.get(source, 0) + count
            check(profile["kills_by"] == dict(sorted(kills.items())), "kills by source of " + name)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
