#!/usr/bin/env python3
"""Whole-process runs of the companion's searches against grep over the same text file.

Each round runs every command once, in a new random order, so that a change of load on a
shared machine falls on all of them alike. misura_processo (built beside this script in
the build tree) times each process from fork to wait and reads its own CPU time and
peak memory, so that the runner's cost enters no figure. The report gives per command
the median wall time, the median CPU time (user + system) and the peak memory, then each
companion command as a ratio of grep's medians. The text is installed as the user's poem text in a
private folder, so that orvanta-cli reads the very file grep reads. grep runs with -a:
the poem file ends with a NUL line, which would otherwise make grep print "binary file
matches" instead of the lines.

Usage: bench/tools/confronto_grep.py build [TEXT] [--volte N] [--parola W]
(build is the build folder, with orvanta-cli and bench/tools/misura_processo)
TEXT defaults to ../shared/data/reference/orvanta.plq beside the project.
"""
import argparse
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import tempfile


def esegui(misura, argv, ambiente):
    """One run: wall nanoseconds, CPU seconds, peak memory in KiB, exit status."""
    uscita = subprocess.run([misura] + argv, env=ambiente, check=True, capture_output=True, text=True).stdout
    ns, utente, sistema, picco, esito = (int(x) for x in uscita.split())
    return ns, (utente + sistema) / 1e6, picco, esito


def main():
    radice = pathlib.Path(__file__).resolve().parents[2]
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build")
    p.add_argument("testo", nargs="?", default=str(radice.parent / "shared/data/reference/orvanta.plq"))
    p.add_argument("--volte", type=int, default=200, help="rounds (default 200)")
    p.add_argument("--parola", default="amor")
    p.add_argument("--locale", default="C.UTF-8", help="LC_ALL for every command (default C.UTF-8)")
    a = p.parse_args()

    build = pathlib.Path(a.build).resolve()
    cli = str(build / "orvanta-cli")
    misura = str(build / "bench/tools/misura_processo")
    grep = shutil.which("grep")
    cartella = pathlib.Path(tempfile.mkdtemp(prefix="orvanta-confronto-"))
    try:
        (cartella / "data/orvanta").mkdir(parents=True)
        (cartella / "runtime").mkdir(mode=0o700)
        testo = cartella / "data/orvanta/orvanta.plq"
        shutil.copyfile(a.testo, testo)
        ambiente = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(cartella),
                    "LC_ALL": a.locale, "XDG_DATA_HOME": str(cartella / "data"),
                    "XDG_RUNTIME_DIR": str(cartella / "runtime")}
        comandi = {
            "grep -a -n -i": [grep, "-a", "-n", "-i", a.parola, str(testo)],
            "orvanta-cli cerca": [cli, "cerca", a.parola],
            "orvanta-cli concordanza": [cli, "concordanza", a.parola],
        }
        for nome, argv in comandi.items():  # warm the caches; a failing command ends here
            esito = esegui(misura, argv, ambiente)[3]
            if esito != 0:
                raise SystemExit(f"{nome} exited with {esito}")
        carico = os.getloadavg()
        misure = {nome: [] for nome in comandi}
        for _ in range(a.volte):
            ordine = list(comandi)
            random.shuffle(ordine)
            for nome in ordine:
                misure[nome].append(esegui(misura, comandi[nome], ambiente))
        carico_dopo = os.getloadavg()
    finally:
        shutil.rmtree(cartella)

    print(f"{a.volte} paired rounds, word {a.parola!r}, LC_ALL={a.locale}, {os.cpu_count()} CPUs, "
          f"load average {carico[0]:.2f} before, {carico_dopo[0]:.2f} after")
    mediane = {}
    for nome, runs in misure.items():
        parete = statistics.median(r[0] for r in runs) / 1e6
        cpu = statistics.median(r[1] for r in runs) * 1e3
        picco = max(r[2] for r in runs) / 1024
        mediane[nome] = (parete, cpu)
        print(f"  {nome:24s} wall {parete:7.2f} ms   cpu {cpu:6.2f} ms   peak memory {picco:5.1f} MB")
    g = mediane["grep -a -n -i"]
    for nome in ("orvanta-cli cerca", "orvanta-cli concordanza"):
        m = mediane[nome]
        print(f"  {nome:24s} / grep: wall {m[0] / g[0]:.2f}x   cpu {m[1] / g[1]:.2f}x")


if __name__ == "__main__":
    main()
