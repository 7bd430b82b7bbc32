"""What orvanta-cli says it knows, read from its own usage messages: the commands, the
print jobs of "stampa" and each command's options. The manual page and the completion are
checked against these, so that a command added to the program without them is caught."""
import os
import re
import subprocess
import tempfile

OPZIONE = re.compile(r"(?<![\w-])(--?[a-z][\w-]*)")


def _uso(cli, *argomenti):
    """The usage message (standard error) of orvanta-cli with these arguments, run with a
    home of its own so that nothing of the user's is read or written."""
    with tempfile.TemporaryDirectory() as casa:
        ambiente = dict(os.environ, HOME=casa, XDG_RUNTIME_DIR=casa)
        for variabile in ("XDG_DATA_HOME", "XDG_CONFIG_HOME"):
            ambiente.pop(variabile, None)
        esito = subprocess.run([cli, *argomenti], capture_output=True, text=True,
                               env=ambiente, timeout=60, check=False)
    return esito.stderr


def _voci(uso):
    """The names a usage message lists, each once: the first word of each indented line,
    and of each alternative after "|" outside angle brackets."""
    nomi = []
    for riga in uso.splitlines():
        if not riga.startswith("  "):
            continue
        for parte in re.sub(r"<[^>]*>", "", riga).split("|"):
            parole = parte.split()
            if parole:
                nomi.append(parole[0])
    return list(dict.fromkeys(nomi))


def comandi(cli):
    return _voci(_uso(cli))


def lavori(cli):
    return _voci(_uso(cli, "stampa"))


def opzioni(cli, comando):
    """The options of a command: those its line of the general usage shows, and those in
    the lines of its own usage that spell it out ("orvanta-cli note elenca ..."), which a
    command that runs without arguments does not print."""
    trovate = []
    for riga in _uso(cli).splitlines():
        if riga.split()[:1] == [comando]:
            trovate += OPZIONE.findall(riga)
    for riga in _uso(cli, comando).splitlines():
        if f"orvanta-cli {comando} " in riga:
            trovate += OPZIONE.findall(riga.split(comando, 1)[-1])
    return list(dict.fromkeys(trovate))
