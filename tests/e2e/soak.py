#!/usr/bin/python3
"""Seeded random play against the real game on an X server, with real X events (xdotool).

Clicks, double-clicks, keys, menus walked by keyboard, the hint, About and help opened and
closed, "Load Custom  Image" opened and cancelled (now and then a sample picked), Alt+F4 at
random moments, "You Win !" answered. After every action the game must show its window or
have ended; every hundred actions the board must show each tile of one known picture exactly
once and the game's memory must stay bounded. Every action goes to a log, one JSON line each:
the same seed draws the same actions, and --replay plays a log back.

Run by test_soak.sh, which starts Xvfb and openbox; by hand:
    soak.py --bin build/bin/tessaro --grid 6 --seed 7 --actions 2100 --log /tmp/soak.log
"""
import argparse
import hashlib
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

from Xlib import X, display, error

# Quiet play (Ctrl+M, File > Play quietly) says so at the end of the title.
MAIN_RE = "^ Tessaro 4\\.0  -  Copyright © 2026 Pebblewick Software(  -  Sound off)? $"
CELL_COLOUR = bytes((0x41, 0x62, 0x3E))
# The keyboard focus frame is drawn 8 px into a cell: tiles are signed inside it.
INSET = 9
START_SIZE = (581, 393)
WIN_SIZE = (217, 103)
HINT_SIZE = (233, 275)
# Client-area points of Main's controls (their centres).
CONTROLS = {
    "hint": (607, 288),
    "load": (609, 423),
    "next": (648, 211),
    "back": (565, 209),
}
KEYS = ["space", "Return", "KP_Enter", "Up", "Down", "Left", "Right", "Tab", "shift+Tab",
        "a", "Escape", "F1", "F10"]
MENU_KEYS = ["Up", "Down", "Left", "Right", "a", "F1"]
SAMPLES = ["boat.gif", "teddy.bmp", "balloon.jpg", "kite.jpg"]

# Action kinds and how often each is drawn.
WEIGHTS = {
    "cell": 26, "dblcell": 8, "key": 18, "menu": 6, "menuclick": 2, "next": 5, "back": 3,
    "hint": 4, "hintclose": 3, "load": 4, "about": 2, "aboutclose": 2, "help": 2,
    "helpclose": 2, "altf4": 1, "winok": 4, "wait": 4, "burst": 8,
}


class Fault(Exception):
    pass


def sh(*args, timeout=15):
    r = subprocess.run([str(a) for a in args], capture_output=True, timeout=timeout)
    return r.stdout.decode("utf-8", "replace")


def xdo(*args):
    return sh("xdotool", *args)


def draw(rng):
    """One action with all its parameters, drawn whatever the game's state, so a seed always
    gives the same sequence."""
    kind = rng.choices(list(WEIGHTS), weights=list(WEIGHTS.values()))[0]
    a = {"do": kind, "pause": rng.choice([0, 0.02, 0.05, 0.1, 0.2, 0.4])}
    if kind == "burst":
        # A quick child: several actions with no pause and no look in between, so they land
        # during a deal or a cue.
        a["steps"] = [a for a in (draw(rng) for _ in range(rng.randint(3, 8)))
                      if a["do"] not in ("burst", "wait")]
        for step in a["steps"]:
            step["pause"] = 0
    if kind in ("cell", "dblcell"):
        a["cell"] = rng.random()
    elif kind == "key":
        a["key"] = rng.choice(KEYS)
    elif kind == "menu":
        a["walk"] = [rng.choice(MENU_KEYS) for _ in range(rng.randint(0, 4))]
        a["end"] = rng.choice(["Return", "Escape", "KP_Enter", "none"])
    elif kind == "menuclick":
        a["title"] = rng.randint(0, 1)
    elif kind == "load":
        a["answer"] = "Escape" if rng.random() < 0.75 else rng.choice(SAMPLES)
    elif kind in ("aboutclose", "helpclose"):
        a["how"] = rng.choice(["button", "altf4"])
    elif kind == "wait":
        a["pause"] = rng.choice([0.3, 0.8, 1.6])
    return a


class Window:
    def __init__(self, wid, x, y, w, h, name, popup):
        self.id, self.x, self.y, self.w, self.h = wid, x, y, w, h
        self.name, self.popup = name, popup

    @property
    def size(self):
        return (self.w, self.h)

    def overlaps(self, x, y, w, h):
        return self.x < x + w and x < self.x + self.w and self.y < y + h and y < self.y + self.h

    def __repr__(self):
        kind = "popup" if self.popup else "window"
        return f"{kind} {self.w}x{self.h}+{self.x}+{self.y} {self.name!r}"


class Screen:
    """The game's shown windows, read straight from the X server: one xdotool call a window
    made a long soak crawl."""

    def __init__(self):
        self.d = display.Display()
        self.root = self.d.screen().root
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.name_atom = self.d.intern_atom("_NET_WM_NAME")
        self.utf8 = self.d.intern_atom("UTF8_STRING")

    def windows(self, pid):
        out = []
        for top in self.root.query_tree().children:
            try:
                for w in [top] + list(top.query_tree().children):
                    found = self.window(w, pid)
                    if found:
                        out.append(found)
                        break
            except error.XError:
                continue  # gone meanwhile
        return out

    def window(self, w, pid):
        attrs = w.get_attributes()
        if attrs.map_state != X.IsViewable:
            return None
        prop = w.get_full_property(self.pid_atom, X.AnyPropertyType)
        if not prop or prop.value[0] != pid:
            return None
        g = w.get_geometry()
        pos = w.translate_coords(self.root, 0, 0)
        name = w.get_full_property(self.name_atom, self.utf8)
        name = name.value.decode("utf-8", "replace") if name else ""
        return Window(w.id, -pos.x, -pos.y, g.width, g.height, name, bool(attrs.override_redirect))

    def grab(self, x, y, w, h):
        """RGB bytes of a screen region."""
        img = self.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
        bgrx = img.data
        rgb = bytearray(w * h * 3)
        rgb[0::3] = bgrx[2::4]
        rgb[1::3] = bgrx[1::4]
        rgb[2::3] = bgrx[0::4]
        return bytes(rgb)


class Soak:
    def __init__(self, opts):
        self.o = opts
        self.grid = opts.grid
        self.proc = None
        self.games = 0
        self.step = 0
        self.log = open(opts.log, "w", encoding="utf-8")
        self.recent = []
        self.client = None  # Main's client-area origin on the screen
        self.rss_base = None
        self.rss_max = 0
        self.checks = 0
        self.loads = [0, 0]  # clicks on Load with Main free, dialogs seen
        self.load_misses = 0
        self.known = {}  # board size -> (each known picture's squares, the empty cell's)
        self.pictures = self.known_pictures()
        self.screen = Screen()

    # --- the game process ------------------------------------------------------------
    def start_game(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        env.update(LANG="C.UTF-8", QT_QPA_PLATFORM="xcb", WAYLAND_DISPLAY="")
        out = open(self.o.game_log, "a")
        self.proc = subprocess.Popen([self.o.bin, "--grid", str(self.grid)], env=env,
                                     stdout=out, stderr=subprocess.STDOUT)
        self.games += 1
        self.client = None
        self.rss_base = None
        deadline = time.time() + 20
        while time.time() < deadline:
            start = [w for w in self.windows() if w.size == START_SIZE]
            if start:
                s = start[0]
                self.click(s.x + 516, s.y + 332)
                break
            time.sleep(0.1)
        else:
            raise Fault("the Start card did not appear")
        deadline = time.time() + 20
        while time.time() < deadline:
            if self.main():
                return
            time.sleep(0.1)
        raise Fault("START did not open the Main window")

    def stop_game(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def windows(self):
        return self.screen.windows(self.proc.pid) if self.proc else []

    def main(self, wins=None):
        for w in wins if wins is not None else self.windows():
            if not w.popup and re.match(MAIN_RE, w.name):
                return w
        return None

    # --- the screen --------------------------------------------------------------------
    def measure(self, main):
        """Finds the client area by the board's frame, a 2-px #E0E0E0 border at (41, 41)."""
        w, h = 160, 200
        frame, field = bytes((0xE0, 0xE0, 0xE0)), bytes((0x68, 0x57, 0x66))
        deadline = time.time() + 5
        while time.time() < deadline:  # the Start card may still be going
            buf = self.screen.grab(main.x, main.y, w, h)
            for y in range(h - 3):
                for x in range(w - 3):
                    i = (y * w + x) * 3
                    if (buf[i:i + 3] == frame and buf[i + 3 * w + 3:i + 3 * w + 6] == frame
                            and buf[i + 6 * w + 6:i + 6 * w + 9] == field):
                        self.client = (main.x + x - 41, main.y + y - 41)
                        return
            time.sleep(0.2)
        raise Fault("the board's frame is not on the Main window")

    def edge(self, k):
        return k * 400 // self.grid

    def cell_centre(self, i):
        c, r = i % self.grid, i // self.grid
        bx, by = self.client[0] + 50, self.client[1] + 50
        return (bx + (self.edge(c) + self.edge(c + 1)) // 2,
                by + (self.edge(r) + self.edge(r + 1)) // 2)

    def squares(self, buf, width, ox, oy):
        """Signatures of the board's squares, row by row, each of its inner part."""
        side = 400 // self.grid
        out = []
        for t in range(self.grid * self.grid):
            x0 = ox + self.edge(t % self.grid) + INSET
            y0 = oy + self.edge(t // self.grid) + INSET
            h = hashlib.md5()
            for y in range(y0, y0 + side - 2 * INSET):
                i = (y * width + x0) * 3
                h.update(buf[i:i + (side - 2 * INSET) * 3])
            out.append(h.hexdigest())
        return out

    def known_pictures(self):
        """The squares of every picture the game may show, at the board's size now."""
        if self.grid in self.known:
            self.pictures, self.held_sig = self.known[self.grid]
            return self.pictures
        files = [os.path.join(self.o.art, "startup.png")]
        files += [os.path.join(self.o.art, "gallery", f"{n:02d}.png") for n in range(60)]
        files += [os.path.join(self.o.data, "sample", s) for s in SAMPLES]
        pictures = {}
        for f in files:
            raw = subprocess.run(["convert", f, "-background", "#41623E", "-flatten",
                                  "-depth", "8", "rgb:-"], capture_output=True).stdout
            if len(raw) != 400 * 400 * 3:
                raise SystemExit(f"soak: cannot read {f}")
            pictures[os.path.basename(f)] = sorted(self.squares(raw, 400, 0, 0))
        held = hashlib.md5()
        side = 400 // self.grid - 2 * INSET
        for _ in range(side):
            held.update(CELL_COLOUR * side)
        self.held_sig = held.hexdigest()
        self.known[self.grid] = (pictures, self.held_sig)
        return pictures

    # --- input ------------------------------------------------------------------------
    def click(self, x, y, repeat=1):
        xdo("mousemove", "--sync", x, y) if self.pointer() != (x, y) else None
        if repeat > 1:
            xdo("click", "--repeat", repeat, "--delay", 60, 1)
        else:
            xdo("click", 1)

    def pointer(self):
        g = dict(re.findall(r"(\w+)=(\d+)", xdo("getmouselocation", "--shell")))
        return int(g.get("X", -1)), int(g.get("Y", -1))

    def key(self, *names):
        xdo("key", "--delay", 30, *names)

    def client_point(self, name):
        x, y = CONTROLS[name]
        return self.client[0] + x, self.client[1] + y

    def find(self, pred):
        for w in self.windows():
            if pred(w):
                return w
        return None

    def others(self):
        """Managed windows that are not one of the game's own known ones: help, dialogs."""
        known = (START_SIZE, WIN_SIZE, HINT_SIZE)
        return [w for w in self.windows() if not w.popup and w.size not in known
                and not re.match(MAIN_RE, w.name) and not w.name.startswith("  About")]

    def act(self, a):
        kind = a["do"]
        if kind in ("cell", "dblcell"):
            i = int(a["cell"] * self.grid * self.grid)
            self.click(*self.cell_centre(i), repeat=2 if kind == "dblcell" else 1)
        elif kind == "key":
            self.key(a["key"])
        elif kind == "menu":
            self.key("F10")
            for k in a["walk"]:
                self.key(k)
            if a["end"] != "none":
                self.key(a["end"])
        elif kind == "menuclick":
            main = self.main()
            if main:
                self.click(main.x + (14 if a["title"] == 0 else 60), (main.y + self.client[1]) // 2)
        elif kind in ("next", "back", "hint"):
            self.click(*self.client_point(kind))
        elif kind == "hintclose":
            hint = self.find(lambda w: w.size == HINT_SIZE)
            if hint:
                self.click(hint.x + hint.w - 10, hint.y + 10)
        elif kind == "load" and a["pause"] == 0:
            self.click(*self.client_point("load"))  # in a burst: no waiting for the dialog
        elif kind == "load":
            self.load(a)
        elif kind == "about":
            self.key("F10", "Left", "Up", "Return")  # Help is the last menu, About its last item
        elif kind == "help":
            self.key("F10", "Left", "Return")  # Help is the last menu, How to Use its first item
        elif kind in ("aboutclose", "helpclose"):
            if kind == "aboutclose":
                w = self.find(lambda w: w.name.startswith("  About"))
            else:
                w = self.find(lambda w: w.name.endswith(" Help"))
            if w and a["how"] == "button" and kind == "aboutclose":
                self.click(w.x + 288, w.y + 260)
            elif w:
                xdo("windowactivate", w.id)
                time.sleep(0.1)
                self.key("alt+F4")
        elif kind == "altf4":
            self.key("alt+F4")
        elif kind == "burst":
            for step in a["steps"]:
                self.act(step)
        elif kind == "winok":
            win = self.find(lambda w: w.size == WIN_SIZE)
            if win:
                self.click(win.x + 172, win.y + 80)
        time.sleep(a["pause"])

    def load(self, a):
        """Clicks "Load Custom  Image". With Main free (no menu, no "You Win !", nothing over
        the button) the open dialog must come, unless the game moves on by itself (a win
        after a cue, a close that was waiting)."""
        x, y = self.client_point("load")
        before = {w.id for w in self.others()}
        wins = self.windows()
        main = self.main(wins)
        free = main is not None and not any(
            w.popup or w.size == WIN_SIZE or (w is not main and w.overlaps(x, y, 1, 1))
            for w in wins)
        self.click(x, y)
        deadline = time.time() + 6
        dialog = None
        while time.time() < deadline and self.alive():
            wins = self.windows()
            new = [w for w in self.others() if w.id not in before]
            if new:
                dialog = new[0]
                break
            if any(w.size == WIN_SIZE for w in wins) or not self.main(wins):
                free = False  # the game moved on: a win, or a close that was waiting
                break
            time.sleep(0.1)
        if free and self.alive():
            self.loads[0] += 1
            self.loads[1] += dialog is not None
            if not dialog:
                self.load_misses += 1
                self.note("load missed", shown=repr(self.windows()))
                self.screenshot("load-missed")
                if self.load_misses > self.o.load_misses:
                    raise Fault("a click on Load Custom Image with the game window free opened "
                                f"no dialog; shown: {self.windows()}")
        self.note("load", free=free, dialog=dialog is not None)
        if dialog:
            time.sleep(0.2)
            if a["answer"] == "Escape":
                self.key("Escape")
            else:
                xdo("type", "--delay", 20, a["answer"])
                self.key("Return")

    # --- checks -----------------------------------------------------------------------
    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def check_alive(self):
        """The game shows its window or has ended; an end is answered by a new game."""
        deadline = time.time() + 8
        while True:
            if not self.alive():
                rc = self.proc.returncode
                if rc != 0:
                    raise Fault(f"the game ended with status {rc}")
                self.note("ended")
                self.start_game()
                deadline = time.time() + 8
                continue
            wins = self.windows()
            main = self.main(wins)
            if main:
                if self.client is None:
                    self.measure(main)
                return
            if time.time() > deadline:
                raise Fault(f"the game runs with no Main window; shown: {wins}")
            time.sleep(0.1)

    def board_clear(self):
        wins = self.windows()
        main = self.main(wins)
        if not main:
            return False
        bx, by = self.client[0] + 50, self.client[1] + 50
        return not any(w is not main and (w.popup or w.overlaps(bx, by, 400, 400)) for w in wins)

    def check_board(self):
        """Every cell shows a square of one known picture, each square once; one cell may be
        the empty cell of a carried tile."""
        bx, by = self.client[0] + 50, self.client[1] + 50
        deadline = time.time() + 6
        while True:
            cells = self.squares(self.screen.grab(bx, by, 400, 400), 400, 0, 0)
            held = cells.count(self.held_sig)
            shown = sorted(c for c in cells if c != self.held_sig)
            for name, squares in self.pictures.items():
                if held <= 1 and not self.missing(shown, squares):
                    self.checks += 1
                    return name
            # The Board menu deals the picture at another size: the board is read at that one.
            if self.board_resized(bx, by):
                deadline = time.time() + 6
                continue
            if time.time() > deadline:
                self.screenshot("board")
                raise Fault(f"the board shows no known picture whole ({held} empty cells)")
            time.sleep(0.2)  # a deal or a repaint under way

    def board_resized(self, bx, by):
        """True when the board shows a known picture whole at another size, now taken as the
        board's size."""
        was = self.grid
        for n in range(2, 7):
            if n == was:
                continue
            self.grid = n
            self.pictures = self.known_pictures()
            cells = self.squares(self.screen.grab(bx, by, 400, 400), 400, 0, 0)
            shown = sorted(c for c in cells if c != self.held_sig)
            if cells.count(self.held_sig) <= 1 and any(
                    not self.missing(shown, sq) for sq in self.pictures.values()):
                self.note(f"board now {n} x {n}")
                return True
        self.grid = was
        self.pictures = self.known_pictures()
        return False

    @staticmethod
    def missing(shown, squares):
        """True when shown (sorted) is not a sub-multiset of squares (sorted)."""
        i = 0
        for s in shown:
            while i < len(squares) and squares[i] < s:
                i += 1
            if i == len(squares) or squares[i] != s:
                return True
            i += 1
        return False

    def check_rss(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            kb = int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))
        mb = kb / 1024
        self.rss_max = max(self.rss_max, mb)
        if self.rss_base is None:
            self.rss_base = mb
        elif mb > self.rss_base + self.o.rss_growth:
            raise Fault(f"RSS grew from {self.rss_base:.0f} MB to {mb:.0f} MB")
        return mb

    def tidy(self):
        """Brings the board into view for a check: closes what covers it."""
        for w in self.windows():
            if w.size == WIN_SIZE:
                self.click(w.x + 172, w.y + 80)
            elif w.popup:
                self.key("Escape")
            elif w.size == HINT_SIZE or re.match(MAIN_RE, w.name):
                continue
            else:
                xdo("windowactivate", w.id)
                time.sleep(0.1)
                self.key("Escape" if w.name.startswith("Open") else "alt+F4")
        time.sleep(0.5)

    def screenshot(self, label):
        path = os.path.join(self.o.shots, f"soak-grid{self.grid}-step{self.step}-{label}.png")
        subprocess.run(["import", "-window", "root", path], capture_output=True)

    def note(self, what, **kw):
        entry = {"step": self.step, "note": what, **kw}
        self.log.write(json.dumps(entry) + "\n")
        self.log.flush()

    # --- the run ----------------------------------------------------------------------
    def run(self, actions):
        self.start_game()
        self.check_alive()
        pending = 0  # a board check is due since this step
        for self.step, a in enumerate(actions, 1):
            # Written before it is done, so the log of a failing run ends with the culprit.
            entry = {"step": self.step, **a, "t": round(time.time(), 3)}
            self.log.write(json.dumps(entry) + "\n")
            self.log.flush()
            self.recent = (self.recent + [entry])[-25:]
            self.act(a)
            self.check_alive()
            if self.step % 100 == 0:
                pending = self.step
            if pending:
                if self.step - pending > 30:
                    self.tidy()
                    self.check_alive()
                if self.board_clear():
                    picture = self.check_board()
                    self.note("check", picture=picture, rss_mb=round(self.check_rss(), 1))
                    pending = 0
        # And once more at the end, whatever the count.
        self.tidy()
        self.check_alive()
        if self.board_clear():
            picture = self.check_board()
            self.note("check", picture=picture, rss_mb=round(self.check_rss(), 1))
        self.stop_game()


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--bin", required=True)
    p.add_argument("--grid", type=int, default=4)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--actions", type=int, default=2100)
    p.add_argument("--replay", help="a log written by an earlier run: its actions, in order")
    p.add_argument("--log", required=True, help="where the action log goes")
    p.add_argument("--game-log", default="/dev/null")
    p.add_argument("--shots", default=".", help="where a failing run's screenshot goes")
    p.add_argument("--art", help="the build's resources/art folder")
    p.add_argument("--data", help="the game's data folder (with sample/)")
    p.add_argument("--load-misses", type=int, default=0,
                   help="free clicks on Load that may open nothing before it is a fault")
    p.add_argument("--rss-growth", type=float, default=60, help="MB a game may grow by")
    o = p.parse_args()
    build = os.path.dirname(os.path.dirname(os.path.abspath(o.bin)))
    o.art = o.art or os.path.join(build, "resources", "art")
    o.data = o.data or os.path.dirname(os.path.abspath(o.bin))

    if o.replay:
        with open(o.replay, encoding="utf-8") as f:
            actions = [json.loads(line) for line in f]
        actions = [{k: v for k, v in a.items() if k not in ("step", "t")}
                   for a in actions if "do" in a]
    else:
        rng = random.Random(o.seed)
        actions = [draw(rng) for _ in range(o.actions)]

    soak = Soak(o)
    what = f"grid {o.grid}, " + (f"replay of {o.replay}" if o.replay else f"seed {o.seed}")
    try:
        soak.run(actions)
    except Fault as fault:
        soak.screenshot("fault")
        if os.environ.get("SOAK_KEEP_GAME"):  # for a look with gdb: the game is left running
            print(f"the game is left running: pid {soak.proc.pid}", file=sys.stderr)
            soak.proc = None
        soak.note("fault", fault=str(fault))
        print(f"FAULT ({what}) at step {soak.step}: {fault}", file=sys.stderr)
        print("the last actions:", file=sys.stderr)
        for a in soak.recent:
            print("  " + json.dumps(a), file=sys.stderr)
        soak.stop_game()
        return 1
    finally:
        soak.stop_game()
    print(f"soak ({what}): {len(actions)} actions, {soak.games} games, {soak.checks} board "
          f"checks, Load opened the dialog {soak.loads[1]} of {soak.loads[0]} times with Main "
          f"free ({soak.load_misses} missed), RSS at most {soak.rss_max:.0f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
