"""Draws the game's templates as SVG: the same rigs, pieces and pivots as in play, posed by the movie's script."""

import copy
import json
import math
import re
from pathlib import Path


class Art:
    """The size and pivot of every sprite, read from the art's own SVG files."""

    def __init__(self, root: Path):
        self.root = root
        self._known = {}

    def info(self, name):
        if name not in self._known:
            head = (self.root / f"{name}.svg").read_text()[:600]
            width = float(re.search(r'width="([\d.]+)"', head).group(1))
            height = float(re.search(r'height="([\d.]+)"', head).group(1))
            pivot = re.search(r'data-pivot="([-\d.]+) ([-\d.]+)"', head)
            px, py = (float(pivot.group(1)), float(pivot.group(2))) if pivot else (width / 2, height / 2)
            self._known[name] = (width, height, px, py)
        return self._known[name]


def sprite(art, name, x, y, scale=(1, 1), rotation=0, opacity=1, additive=False, size=None):
    """One sprite with its pivot at screen point x, y (y down); rotation in degrees counter-clockwise."""
    width, height, px, py = art.info(name)
    sx, sy = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    if size:
        sx, sy = sx * size[0] / width, sy * size[1] / height
    style = []
    if opacity < 1:
        style.append(f"opacity:{max(opacity, 0):.3f}")
    if additive:
        style.append("mix-blend-mode:screen")
    style = f' style="{";".join(style)}"' if style else ""
    return (
        f'<g transform="translate({x:.1f} {y:.1f}) rotate({-rotation:.2f}) scale({sx:.4f} {sy:.4f})"{style}>'
        f'<image x="{-px:.1f}" y="{-py:.1f}" width="{width:g}" height="{height:g}" href="art/{name}.svg"/></g>'
    )


class Templates:
    """Reads templates with their includes resolved, as the content library builds them."""

    def __init__(self, root: Path):
        self.root = root

    def load(self, name):
        return self._resolve(json.loads((self.root / f"{name}.json").read_text()), {})

    def _resolve(self, node, values):
        node = _substitute(copy.deepcopy(node), values)
        if "include" in node:
            base = json.loads((self.root / f"{node['include']}.json").read_text())
            base = self._resolve(base, {**values, **node.get("with", {})})
            own = {k: v for k, v in node.items() if k not in ("include", "with")}
            node = _merge(base, own)
        node["children"] = [self._resolve(child, values) for child in node.get("children", [])]
        return node


def _substitute(node, values):
    if isinstance(node, str) and node.startswith("$") and node[1:] in values:
        return values[node[1:]]
    if isinstance(node, dict):
        return {k: _substitute(v, values) for k, v in node.items() if k != "with"} | (
            {"with": node["with"]} if "with" in node else {}
        )
    if isinstance(node, list):
        return [_substitute(v, values) for v in node]
    return node


def _merge(base, own):
    merged = {**base, **{k: v for k, v in own.items() if k != "children"}}
    children = list(base.get("children", []))
    for child in own.get("children", []):
        match = next((i for i, c in enumerate(children) if c.get("name") == child.get("name")), None)
        if match is None:
            children.append(child)
        else:
            children[match] = _merge(children[match], child)
    merged["children"] = children
    return merged


def mount(template, slot, weapon):
    """Puts a weapon's rig into a named slot of a train or carriage."""
    def find(node):
        if node.get("name") == slot:
            node.setdefault("children", []).append(weapon)
            return True
        return any(find(child) for child in node.get("children", []))

    if not find(template):
        raise KeyError(slot)
    return template


class Pose:
    """What the movie changes on named nodes: offsets added to the template's values."""

    def __init__(self, **nodes):
        self.nodes = nodes

    def of(self, name):
        return self.nodes.get(name, {})


def draw(art, node, x, y, pose=Pose(), scale=1.0, rotation=0.0, opacity=1.0, root=True):
    """The node and its children, its origin at screen point x, y. Returns a list of (order, svg)."""
    change = pose.of(node.get("name", ""))
    if not node.get("active", True) and not change.get("active"):
        return []
    if change.get("active") is False:
        return []
    out = []
    position = [0, 0] if root else node.get("position", [0, 0])
    local_scale = node.get("scale", [1, 1])
    turn = node.get("rotation", 0) + change.get("rotation", 0)
    dx, dy = position[0] + change.get("x", 0), position[1] + change.get("y", 0)
    radians = math.radians(rotation)
    cx = x + scale * (dx * math.cos(radians) - dy * math.sin(radians))
    cy = y - scale * (dx * math.sin(radians) + dy * math.cos(radians))
    total_rotation = rotation + turn
    total_scale = scale * local_scale[0]
    alpha = opacity * change.get("alpha", 1)
    renderer = node.get("SpriteRenderer")
    if renderer and renderer.get("Visible", True) and isinstance(renderer.get("Sprite"), str):
        tint = renderer.get("Color", "")
        tint_alpha = int(tint[7:9], 16) / 255 if len(tint) == 9 else 1
        picture = change.get("sprite", renderer["Sprite"])
        out.append(
            (
                renderer.get("Order", 0) + renderer.get("OrderOffset", 0),
                sprite(
                    art,
                    picture,
                    cx,
                    cy,
                    (total_scale, scale * local_scale[1]),
                    total_rotation,
                    alpha * tint_alpha,
                    renderer.get("Additive", False),
                    renderer.get("Size"),
                ),
            )
        )
    for child in node.get("children", []):
        out += draw(art, child, cx, cy, pose, total_scale, total_rotation, alpha, False)
    return out


def flatten(parts):
    """The pieces in drawing order: by their order, then as the tree lists them."""
    return "".join(svg for _, svg in sorted(parts, key=lambda part: part[0]))
