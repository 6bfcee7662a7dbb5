#!/usr/bin/env python3
"""Builds the map rooms (assets/maps/<room>.tmj, Tiled JSON) from the room
descriptions in tools/maps/rooms/<room>.room.

A description is a small text file:

    # comments start with '#', outside the grid
    size 53 47                  columns x rows
    legend prison               use the [prison] key set of legends.txt
    tile ~ = cave:water         a key of this room only (wins over legends)
    tile b = prison:floor+prison:bones   ground tile + detail tile
    grid                        then exactly <rows> lines of <columns> keys
    ...
    objects                     then one object a line: name column row [field=value ...]
    o_chest_1 20 10
    o_ratman 30 12

Objects are stored by the top-left pixel of their tile, o_Player by the centre
of its tile. Every room gets one o_main_ui_gen and one o_draw1 at tile (1, 1).

    build_maps.py               build every room
    build_maps.py L_1 L_2       build some rooms
    build_maps.py --show L_1    print a room's grid with its objects marked
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TILES_DIR = os.path.join(ROOT, "assets", "tiles")
MAPS_DIR = os.path.join(ROOT, "assets", "maps")
ROOMS_DIR = os.path.join(HERE, "rooms")
THEMES = ["prison", "forest", "town", "cave", "tower", "jungle"]  # tileset order in a map
TILE = 32
CENTRED = {"o_Player"}
ALWAYS = ["o_main_ui_gen", "o_draw1"]


class MapError(Exception):
    pass


def load_tilesets():
    sets = {}
    for theme in THEMES:
        with open(os.path.join(TILES_DIR, theme + ".tsj")) as f:
            ts = json.load(f)
        names, blocking = {}, {}
        for tile in ts.get("tiles", []):
            props = {p["name"]: p["value"] for p in tile.get("properties", [])}
            if "name" in props:
                names[props["name"]] = tile["id"]
            blocking[tile["id"]] = bool(props.get("blocking", False))
        sets[theme] = {"count": ts["tilecount"], "names": names, "blocking": blocking}
    return sets


def load_legends():
    legends, current = {}, None
    with open(os.path.join(HERE, "legends.txt")) as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("//"):
                continue
            m = re.match(r"^\[(\w+)\]\s*$", line)
            if m:
                current = legends.setdefault(m.group(1), {})
                continue
            key, pick = parse_key(line, "legends.txt", n)
            if current is None:
                raise MapError("legends.txt:%d: key outside a [section]" % n)
            current[key] = pick
    return legends


def parse_key(text, where, n):
    # "K = ts:name[+ts:name]", K being one character (which may be '#', '=' ...)
    m = re.match(r"^\s*(\S)\s+=\s+(\S+)\s*(?://.*)?$", text)
    if not m:
        raise MapError("%s:%d: expected 'K = theme:tile[+theme:tile]'" % (where, n))
    parts = m.group(2).split("+")
    if len(parts) > 2:
        raise MapError("%s:%d: at most a ground and a detail tile" % (where, n))
    pick = []
    for p in parts:
        if ":" not in p:
            raise MapError("%s:%d: '%s' is not theme:tile" % (where, n, p))
        pick.append(tuple(p.split(":", 1)))
    return m.group(1), pick


def parse_value(v):
    if v in ("true", "false"):
        return "bool", v == "true"
    try:
        return "int", int(v)
    except ValueError:
        pass
    try:
        return "float", float(v)
    except ValueError:
        return "string", v


def read_room(path, legends):
    name = os.path.splitext(os.path.basename(path))[0]
    room = {"name": name, "keys": {}, "grid": [], "objects": []}
    with open(path) as f:
        lines = f.read().split("\n")
    i, size, mode = 0, None, None
    while i < len(lines):
        n, line = i + 1, lines[i]
        i += 1
        if mode == "grid":
            room["grid"].append(line)
            if len(room["grid"]) == size[1]:
                mode = None
            continue
        s = line.strip()
        if not s or s.startswith("#"):
            continue
        word = s.split()[0]
        if word == "size":
            size = tuple(int(v) for v in s.split()[1:3])
        elif word == "legend":
            for lg in s.split()[1:]:
                if lg not in legends:
                    raise MapError("%s:%d: no legend [%s]" % (path, n, lg))
                room["keys"].update(legends[lg])
        elif word == "tile":
            k, pick = parse_key(s[len("tile"):], path, n)
            room.setdefault("local", {})[k] = pick
        elif word == "grid":
            if not size:
                raise MapError("%s:%d: 'size' must come before the grid" % (path, n))
            mode = "grid"
        elif word == "objects":
            mode = "objects"
        elif mode == "objects":
            parts = s.split("#", 1)[0].split()
            if len(parts) < 3:
                raise MapError("%s:%d: expected 'name column row'" % (path, n))
            props = []
            for kv in parts[3:]:
                if "=" not in kv:
                    raise MapError("%s:%d: '%s' is not field=value" % (path, n, kv))
                k, v = kv.split("=", 1)
                props.append((k,) + parse_value(v))
            room["objects"].append((parts[0], int(parts[1]), int(parts[2]), props, n))
        else:
            raise MapError("%s:%d: unknown line '%s'" % (path, n, s))
    if not size:
        raise MapError("%s: no size" % path)
    if len(room["grid"]) != size[1]:
        raise MapError("%s: the grid has %d rows, not %d" % (path, len(room["grid"]), size[1]))
    room["keys"].update(room.pop("local", {}))
    room["size"] = size
    for r, row in enumerate(room["grid"]):
        if len(row) != size[0]:
            raise MapError("%s: grid row %d has %d columns, not %d" % (path, r, len(row), size[0]))
        for c, ch in enumerate(row):
            if ch not in room["keys"]:
                raise MapError("%s: grid (%d, %d): no key '%s'" % (path, c, r, ch))
    return room


def build(room, tilesets):
    w, h = room["size"]
    used = [t for t in THEMES if any(t == th for pick in room["keys"].values() for th, _ in pick)]
    firstgid, gid = {}, 1
    for t in used:
        firstgid[t] = gid
        gid += tilesets[t]["count"]

    def gid_of(theme, tile):
        ts = tilesets.get(theme)
        if ts is None or tile not in ts["names"]:
            raise MapError("%s: no tile %s:%s" % (room["name"], theme, tile))
        return firstgid[theme] + ts["names"][tile], ts["blocking"][ts["names"][tile]]

    ground, detail, solid = [], [], []
    for row in room["grid"]:
        for ch in row:
            pick = room["keys"][ch]
            g, b = gid_of(*pick[0])
            ground.append(g)
            if len(pick) > 1:
                d, bd = gid_of(*pick[1])
                detail.append(d)
                b = b or bd
            else:
                detail.append(0)
            solid.append(b)
    for r in range(h):
        for c in range(w):
            if (r in (0, h - 1) or c in (0, w - 1)) and not solid[r * w + c]:
                raise MapError("%s: border tile (%d, %d) does not block" % (room["name"], c, r))

    objects, oid = [], 1
    placed = [(o, 1, 1, [], 0) for o in ALWAYS] + room["objects"]
    for name, c, r, props, n in placed:
        if not (0 <= c < w and 0 <= r < h):
            raise MapError("%s: %s at (%d, %d) lies outside the room" % (room["name"], name, c, r))
        o = {"id": oid, "name": name, "type": "", "rotation": 0, "visible": True}
        if name in CENTRED:
            o.update({"x": c * TILE + TILE // 2, "y": r * TILE + TILE // 2, "width": 0, "height": 0, "point": True})
        else:
            o.update({"x": c * TILE, "y": r * TILE, "width": TILE, "height": TILE})
        if props:
            o["properties"] = [{"name": k, "type": t, "value": v} for k, t, v in props]
        objects.append(o)
        oid += 1

    layers = [("ground", ground)]
    if any(detail):
        layers.append(("detail", detail))
    return render(room, w, h, used, firstgid, layers, objects, oid)


def render(room, w, h, used, firstgid, layers, objects, next_object):
    """The map as Tiled writes it, with one line per row of tiles."""
    out = ["{"]
    out.append(' "compressionlevel":-1,')
    out.append(' "height":%d,' % h)
    out.append(' "infinite":false,')
    out.append(' "layers":[')
    blocks = []
    for lid, (lname, data) in enumerate(layers, 1):
        rows = [",".join(str(v) for v in data[r * w:(r + 1) * w]) for r in range(h)]
        blocks.append("  {\n"
                      '   "data":[\n    ' + ",\n    ".join(rows) + "],\n"
                      '   "height":%d,\n   "id":%d,\n   "name":"%s",\n   "opacity":1,\n'
                      '   "type":"tilelayer",\n   "visible":true,\n   "width":%d,\n   "x":0,\n   "y":0\n  }'
                      % (h, lid, lname, w))
    obj_lines = ",\n".join("    " + json.dumps(o, separators=(",", ":")) for o in objects)
    blocks.append("  {\n"
                  '   "draworder":"topdown",\n   "id":%d,\n   "name":"objects",\n'
                  '   "objects":[\n%s],\n   "opacity":1,\n   "type":"objectgroup",\n'
                  '   "visible":true,\n   "x":0,\n   "y":0\n  }' % (len(layers) + 1, obj_lines))
    out.append(",\n".join(blocks) + "],")
    out.append(' "nextlayerid":%d,' % (len(layers) + 2))
    out.append(' "nextobjectid":%d,' % next_object)
    out.append(' "orientation":"orthogonal",')
    out.append(' "properties":[{"name":"kind","type":"string","value":"kept"}],')
    out.append(' "renderorder":"right-down",')
    out.append(' "tiledversion":"1.10.2",')
    out.append(' "tileheight":%d,' % TILE)
    ts = ",\n".join('  {"firstgid":%d,"source":"../tiles/%s.tsj"}' % (firstgid[t], t) for t in used)
    out.append(' "tilesets":[\n' + ts + "],")
    out.append(' "tilewidth":%d,' % TILE)
    out.append(' "type":"map",')
    out.append(' "version":"1.10",')
    out.append(' "width":%d' % w)
    out.append("}")
    return "\n".join(out) + "\n"


def show(room):
    grid = [list(row) for row in room["grid"]]
    marks = []
    for i, (name, c, r, _, _) in enumerate(room["objects"]):
        mark = chr(ord("A") + i % 26) if i < 26 else chr(ord("a") + (i - 26) % 26)
        grid[r][c] = mark
        marks.append("%s %s (%d, %d)" % (mark, name, c, r))
    w = room["size"][0]
    print("    " + "".join(str(c // 10 % 10) for c in range(w)))
    print("    " + "".join(str(c % 10) for c in range(w)))
    for r, row in enumerate(grid):
        print("%3d %s" % (r, "".join(row)))
    print("\n".join(marks))


def main(argv):
    tilesets, legends = load_tilesets(), load_legends()
    showing = "--show" in argv
    names = [a for a in argv if not a.startswith("--")]
    if not names:
        names = sorted(os.path.splitext(f)[0] for f in os.listdir(ROOMS_DIR) if f.endswith(".room"))
    try:
        for name in names:
            room = read_room(os.path.join(ROOMS_DIR, name + ".room"), legends)
            if showing:
                show(room)
                continue
            text = build(room, tilesets)
            with open(os.path.join(MAPS_DIR, name + ".tmj"), "w") as f:
                f.write(text)
    except MapError as e:
        print("build_maps: %s" % e, file=sys.stderr)
        return 1
    if not showing:
        print("build_maps: wrote %d map(s) to %s" % (len(names), os.path.relpath(MAPS_DIR, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
