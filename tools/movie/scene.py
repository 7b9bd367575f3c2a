"""The world of the movie: a camera over a landscape read from its template, and the actors drawn on it."""

import math

from rig import draw, flatten, sprite

VIEW_WIDTH, VIEW_HEIGHT = 1920, 1080


class Camera:
    """World units, y up; the view's centre at x, y."""

    def __init__(self, x=0.0, y=0.0):
        self.x, self.y = x, y

    def screen(self, wx, wy):
        return VIEW_WIDTH / 2 + wx - self.x, VIEW_HEIGHT / 2 - (wy - self.y)


def landscape(art, template, camera, hidden=()):
    """Every layer with its parallax, repeated along x as far as the view reaches. Returns (order, svg) pairs."""
    out = []
    for layer in template["children"]:
        if layer.get("name") in hidden:
            continue
        parallax = layer.get("Parallax", {})
        effect = parallax.get("ParallaxEffect", 0)
        order = layer.get("DrawGroup", {}).get("Order", 0)
        children = layer.get("children", [])
        length = parallax.get("Length") or _width(art, children)
        origin = camera.x * effect
        repeats = [0] if effect == 1 else range(-3, 4)
        pieces = []
        for copy in repeats:
            shift = origin + copy * length
            for child in children:
                wx, wy = child.get("position", [0, 0])
                width = art.info(child["SpriteRenderer"]["Sprite"])[0] * child.get("scale", [1, 1])[0]
                sx, sy = camera.screen(shift + wx, wy)
                if sx + width < -200 or sx - width > VIEW_WIDTH + 200:
                    continue
                pieces += draw(art, child, sx, sy)
        out.append((order, flatten(pieces)))
    return out


def _width(art, children):
    """A layer without a length repeats by the span of its pieces."""
    left, right = math.inf, -math.inf
    for child in children:
        width, _, px, _ = art.info(child["SpriteRenderer"]["Sprite"])
        scale = child.get("scale", [1, 1])[0]
        x = child.get("position", [0, 0])[0]
        left, right = min(left, x - px * scale), max(right, x + (width - px) * scale)
    return right - left


def actor(art, template, camera, wx, wy, pose=None, scale=1.0, order=0, rotation=0.0, opacity=1.0):
    sx, sy = camera.screen(wx, wy)
    kwargs = {"pose": pose} if pose else {}
    return (order, flatten(draw(art, template, sx, sy, scale=scale, rotation=rotation, opacity=opacity, **kwargs)))


def effect(art, name, camera, wx, wy, scale=1.0, rotation=0.0, opacity=1.0, additive=False, order=100):
    sx, sy = camera.screen(wx, wy)
    return (order, sprite(art, name, sx, sy, scale, rotation, opacity, additive))


def frame(parts, overlay=""):
    body = "".join(svg for _, svg in sorted(parts, key=lambda part: part[0]))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 {VIEW_WIDTH} {VIEW_HEIGHT}">'
        f'<rect width="{VIEW_WIDTH}" height="{VIEW_HEIGHT}" fill="#000"/>{body}{overlay}</svg>'
    )


def ease(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def ramp(t, start, end):
    return min(max((t - start) / (end - start), 0.0), 1.0)


def bob(t, phase=0.0, height=3.0):
    return height * math.sin(t * 9.0 + phase)
