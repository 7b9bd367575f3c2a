"""The intro movie's five shots, frame by frame: the raiders' threat, the train leaving the depot, its guns, an
ability, and the end station. Every function takes the time since the movie began and returns one SVG frame."""

import math

from rig import Pose, mount
from scene import Camera, actor, bob, ease, effect, frame, landscape, ramp

FPS = 24
# Where each shot begins, in seconds, and the end of the movie.
THREAT, DEPOT, GUNS, ABILITY, STATION, END = 0.0, 4.5, 8.5, 13.5, 16.5, 21.5
TRAIN_SPEED = 600
RAIL_Y = -120
ROAD_Y = -250
FADE = 0.35


class Cast:
    def __init__(self, art, templates):
        self.art = art
        self.canyon = templates.load("landscapes/Canyon")
        self.depot = templates.load("places/Depot")
        self.station = templates.load("checkpoints/CanyonStation")
        self.loco = mount(templates.load("trains/Pioneer"), "CabRoof", templates.load("weapons/Gatling"))
        self.wagon = mount(templates.load("carriages/Gunwagon"), "Roof", templates.load("weapons/Cannon"))
        self.buggy = templates.load("enemies/Buggy")
        self.biker = templates.load("enemies/Biker")
        self.halftrack = templates.load("enemies/Halftrack")


def only(template, name, keep=True):
    """The template with just its child of that name, or with all the others."""
    return {**template, "children": [c for c in template["children"] if (c.get("name") == name) == keep]}


def train(cast, camera, x, t, speed=1.0, firing=None, aiming=None):
    """The locomotive with its carriage behind, wheels turning with the distance run."""
    wheel = -x * 360 / (math.pi * 96)
    recoil = firing or {}
    turn = aiming or {}
    loco_pose = Pose(
        RearDriver={"rotation": wheel},
        MainDriver={"rotation": wheel},
        FrontDriver={"rotation": wheel},
        RearPilot={"rotation": wheel * 1.7},
        FrontPilot={"rotation": wheel * 1.7},
        SideRod={"x": 16 * math.cos(math.radians(wheel)), "y": 16 * math.sin(math.radians(wheel))},
        MainRod={"x": 16 * math.cos(math.radians(wheel)), "y": 16 * math.sin(math.radians(wheel))},
        Body={"y": bob(t, 0, 2.5 * speed)},
        Bone={"rotation": turn.get("gatling", 0)},
        Barrel={"x": -10 * recoil.get("gatling", 0)},
        Flash={"active": recoil.get("gatling", 0) > 0.5},
        Cover={"active": False},
        Highlight={"active": False},
    )
    wagon_pose = Pose(
        Rear={"rotation": wheel * 1.7},
        Front={"rotation": wheel * 1.7},
        Body={"y": bob(t, 1.3, 2.5 * speed)},
        Bone={"rotation": turn.get("cannon", 0)},
        Barrel={"x": -22 * recoil.get("cannon", 0)},
        Flash={"active": recoil.get("cannon", 0) > 0.5},
        Cover={"active": False},
        Highlight={"active": False},
    )
    parts = [
        actor(cast.art, cast.wagon, camera, x - 280, RAIL_Y, wagon_pose, order=10),
        actor(cast.art, cast.loco, camera, x, RAIL_Y, loco_pose, order=10),
    ]
    # Smoke from the chimney, drifting back as the train runs.
    for puff in range(7):
        age = (t * 1.6 + puff / 7) % 1.0
        px = x + 188 - age * (260 + 380 * speed)
        py = RAIL_Y + 300 + age * 170
        parts.append(
            effect(cast.art, "particles/smoke", camera, px, py, 0.6 + age * 1.6, age * 90, 0.75 * (1 - age), order=9)
        )
    return parts


def raider(cast, kind, camera, x, y, t, wreck=0.0, flash=0.0):
    template = getattr(cast, kind)
    pose = Pose(
        RearWheel={"rotation": -t * 900},
        FrontWheel={"rotation": -t * 1100},
        Hull={"y": bob(t * 1.4, x * 0.01, 3)},
        ArmorBar={"active": False},
        HpLabel={"active": False},
    )
    parts = []
    if wreck > 0:
        tumble = ease(wreck)
        parts.append(
            actor(cast.art, template, camera, x - 220 * tumble, y + 60 * math.sin(math.pi * min(wreck * 2, 1)), pose,
                  rotation=-25 * tumble, opacity=1 - ramp(wreck, 0.6, 1), order=20)
        )
        for flame in range(4):
            age = (t * 2.2 + flame / 4) % 1.0
            parts.append(effect(cast.art, "particles/flame", camera, x - 220 * tumble + 20 * flame - 30,
                                y + 70 + age * 90, 0.8 * (1 - age) + 0.3, 0, 1 - ramp(wreck, 0.7, 1), order=21))
    else:
        parts.append(actor(cast.art, template, camera, x, y, pose, order=20))
    if flash > 0:
        parts.append(effect(cast.art, "particles/flash", camera, x, y + 80, 1.6 + flash, 0, flash, True, order=22))
    return parts


def dust(cast, camera, x, y, t, amount=1.0):
    parts = []
    for puff in range(5):
        age = (t * 2.5 + puff / 5) % 1.0
        parts.append(effect(cast.art, "particles/dust", camera, x - 90 - age * 260, y + 10 + age * 60,
                            0.7 + age * 1.4, 0, 0.6 * amount * (1 - age), order=19))
    return parts


def card(text, t, start, end, rust=False):
    """A title card in the game's type on the interface's nameplate, faded in and out."""
    alpha = ramp(t, start, start + 0.35) * (1 - ramp(t, end - 0.35, end))
    if alpha <= 0:
        return ""
    plate = "nameplate_rust" if rust else "nameplate"
    width, height = 110 + 34 * len(text), 150
    x, y = 960 - width / 2, 96
    rise = 18 * (1 - ease(ramp(t, start, start + 0.5)))
    href = f"art/ui/{plate}.svg"
    return (
        f'<g opacity="{alpha:.3f}" transform="translate(0 {rise:.1f})">'
        f'<svg x="{x}" y="{y}" width="86" height="{height}" viewBox="0 0 64 112" preserveAspectRatio="none">'
        f'<image width="280" height="112" href="{href}"/></svg>'
        f'<svg x="{x + 86}" y="{y}" width="{width - 172}" height="{height}" viewBox="64 0 152 112" '
        f'preserveAspectRatio="none"><image width="280" height="112" href="{href}"/></svg>'
        f'<svg x="{x + width - 86}" y="{y}" width="86" height="{height}" viewBox="216 0 64 112" '
        f'preserveAspectRatio="none"><image width="280" height="112" href="{href}"/></svg>'
        f'<text x="960" y="{y + 92}" text-anchor="middle" font-family="Play" font-weight="bold" font-size="60" '
        f'fill="#2a1410" opacity="0.6" dx="3" dy="4">{text}</text>'
        f'<text x="960" y="{y + 92}" text-anchor="middle" font-family="Play" font-weight="bold" font-size="60" '
        f'fill="#fff4dc">{text}</text></g>'
    )


def veil(t):
    """Black at the very start and end, and a short dip between shots."""
    shade = 1 - ramp(t, 0, 0.6)
    shade = max(shade, ramp(t, END - 0.8, END - 0.1))
    for cut in (DEPOT, GUNS):
        shade = max(shade, 1 - min(abs(t - cut) / FADE, 1))
    if shade <= 0:
        return ""
    return f'<rect width="1920" height="1080" fill="#000" opacity="{min(shade, 1):.3f}"/>'


def whiteout(amount):
    if amount <= 0:
        return ""
    return f'<rect width="1920" height="1080" fill="#fff6d8" opacity="{min(amount, 1):.3f}"/>'


def threat(cast, t):
    """The canyon at dusk; a pack of raiders tears along the road."""
    local = t - THREAT
    camera = Camera(-400 + 140 * local, 0)
    parts = landscape(cast.art, cast.canyon, camera, hidden=("DropRegion",))
    pack = [
        ("halftrack", -1500, ROAD_Y - 20, 0.0),
        ("buggy", -1900, ROAD_Y - 90, 0.25),
        ("biker", -2300, ROAD_Y + 20, 0.5),
    ]
    for kind, start, y, delay in pack:
        x = start + 780 * max(local - delay, 0) + 140 * local
        parts += dust(cast, camera, x, y, local)
        parts += raider(cast, kind, camera, x, y, local)
    return frame(parts, card("The raiders are coming", local, 1.4, 4.2, rust=True))


def depot(cast, t):
    """The train stands in the depot hall, armed, and rolls out to the right."""
    local = t - DEPOT
    camera = Camera(0, 0)
    moved = 0 if local < 0.9 else 0.5 * 700 * (local - 0.9) ** 2
    speed = min(max(local - 0.9, 0) * 1.2, 1.0)
    x = 60 + moved
    hall = only(cast.depot, "Foreground", False)
    parts = [actor(cast.art, hall, camera, 0, 0, Pose(Motes={"active": False}), order=-100)]
    parts += train(cast, camera, x, local, speed)
    parts.append(actor(cast.art, only(cast.depot, "Foreground"), camera, 0, 0, order=60))
    return frame(parts, card("Arm the train", local, 0.5, 3.6))


CANNON_BONE = (-515, RAIL_Y + 236)
GATLING_BONE = (-175, RAIL_Y + 232)
CANNON_REST, GATLING_REST = 14, -18


def aim(bone, target):
    """Degrees from a gun's pivot to a target, and the point where its shots leave the barrel."""
    angle = math.degrees(math.atan2(target[1] - bone[1], target[0] - bone[0]))
    return angle, (bone[0] + 124 * math.cos(math.radians(angle)), bone[1] + 124 * math.sin(math.radians(angle)))


def guns(cast, t):
    """Out on the line: raiders come up onto the road ahead, and the guns answer."""
    local = t - GUNS
    x = TRAIN_SPEED * local
    camera = Camera(x + 100, 0)
    shots = [0.9, 1.7, 2.5, 3.3, 4.1]
    cannon = max((1 - (local - s) / 0.18 for s in shots if 0 <= local - s < 0.18), default=0)
    burst = 1.2 < local < 4.6 and local < 4.3
    gatling = 1.0 if burst and int(local * 14) % 2 == 0 else 0.0
    parts = landscape(cast.art, cast.canyon, camera, hidden=("DropRegion",))
    # Two raiders come up from below the view; the cannon's shells find the buggy, the gatling the biker.
    riders = [("buggy", 380, ROAD_Y - 60, 2.6), ("biker", 760, ROAD_Y + 10, 4.3)]
    spots = []
    for n, (kind, offset, y, wrecked_at) in enumerate(riders):
        climb = ease(ramp(local, 0.1 + 0.4 * n, 1.0 + 0.4 * n))
        rx = x + offset + 40 * math.sin(local * 1.3 + n)
        ry = y - 420 * (1 - climb)
        spots.append((rx, ry + 70))
        wreck = ramp(local, wrecked_at, wrecked_at + 1.6)
        hit = max((1 - (local - s - 0.2) / 0.2 for s in shots if 0 <= local - s - 0.2 < 0.2 and s < wrecked_at),
                  default=0)
        if kind == "biker":
            hit = gatling * 0.6 * (local < wrecked_at)
        if wreck == 0:
            parts += dust(cast, camera, rx, ry, local)
        parts += raider(cast, kind, camera, rx, ry, local, wreck, hit)
    buggy, biker = [(sx - x, sy) for sx, sy in spots]
    cannon_angle, cannon_muzzle = aim(CANNON_BONE, buggy if local < 2.6 else biker)
    gatling_angle, gatling_muzzle = aim(GATLING_BONE, biker)
    parts += train(cast, camera, x, local, 1.0, {"cannon": cannon, "gatling": gatling},
                   {"cannon": cannon_angle - CANNON_REST, "gatling": gatling_angle - GATLING_REST})
    # Shells from the cannon on the carriage's roof, tracers from the cab's gun.
    for s in shots:
        age = (local - s) / 0.2
        if 0 <= age < 1:
            target = buggy if s < 2.6 else biker
            sx = cannon_muzzle[0] + (target[0] - cannon_muzzle[0]) * age
            sy = cannon_muzzle[1] + (target[1] - cannon_muzzle[1]) * age
            parts.append(effect(cast.art, "bolts/shell", camera, x + sx, sy, 1.2, cannon_angle, 1, order=30))
    if burst:
        for tracer in range(3):
            age = ((local * 7 + tracer / 3) % 1.0)
            sx = gatling_muzzle[0] + (biker[0] - gatling_muzzle[0]) * age
            sy = gatling_muzzle[1] + (biker[1] - gatling_muzzle[1]) * age
            parts.append(effect(cast.art, "bolts/tracer", camera, x + sx, sy, 1.0, gatling_angle, 0.9, True, order=30))
    return frame(parts, card("The guns fight back", local, 0.4, 2.8))


def ability(cast, t):
    """A fireball called down from the sky on the pack that comes next."""
    local = t - ABILITY
    x = TRAIN_SPEED * (local + ABILITY - GUNS)
    camera = Camera(x + 100, 0)
    parts = landscape(cast.art, cast.canyon, camera, hidden=("DropRegion",))
    parts += train(cast, camera, x, local + 5, 1.0)
    impact = 1.3
    pack = [("buggy", 60, ROAD_Y - 60), ("halftrack", 400, ROAD_Y + 10), ("biker", 720, ROAD_Y - 30)]
    for n, (kind, offset, y) in enumerate(pack):
        rx = x + offset + 20 * math.sin(local * 1.7 + n)
        wreck = ramp(local, impact + 0.05 * n, impact + 1.5 + 0.05 * n)
        if wreck == 0:
            parts += dust(cast, camera, rx, y, local)
        parts += raider(cast, kind, camera, rx, y, local, wreck, max(0, 1 - abs(local - impact) * 4))
    # The ball falls from the upper right, trailing fire.
    fall = ramp(local, 0.35, impact)
    if local < impact:
        bx = x + 400 + 900 * (1 - fall)
        by = ROAD_Y + 60 + 1100 * (1 - fall)
        parts.append(effect(cast.art, "effects/fireball", camera, bx, by, 1.3, 230, 1, order=40))
    blast = ramp(local, impact, impact + 0.9)
    if 0 < blast < 1:
        parts.append(effect(cast.art, "effects/blast_ring", camera, x + 400, ROAD_Y + 40, 0.6 + 4 * blast, 0,
                            1 - blast, True, order=41))
        parts.append(effect(cast.art, "particles/shockwave", camera, x + 400, ROAD_Y + 40, 1 + 6 * blast, 0,
                            (1 - blast) * 0.8, True, order=41))
        parts.append(effect(cast.art, "effects/scorch", camera, x + 400, ROAD_Y - 40, 2.0, 0, 1, order=15))
    # The ability's point as the player drags it, then the drop.
    aim = ramp(local, 0.0, 0.3) * (1 - ramp(local, impact - 0.1, impact))
    if aim > 0:
        parts.append(effect(cast.art, "ui/aim_mark", camera, x + 400, ROAD_Y + 40, 1.4, 0, aim, order=35))
    flash = max(0, 1 - abs(local - impact) * 7) * 0.55
    return frame(parts, whiteout(flash) + card("Call down fire", local, 0.2, 2.6))


def station(cast, t):
    """The end station's gate opens for the train, which slows and stops inside; the game's title comes up."""
    local = t - STATION
    # Runs on at full speed and brakes evenly to a stop at the platform.
    stop_at = 3.0
    run = TRAIN_SPEED * (local - local * local / (2 * stop_at)) if local < stop_at else TRAIN_SPEED * stop_at / 2
    start = TRAIN_SPEED * (STATION - GUNS)
    x = start + run
    station_x = start + TRAIN_SPEED * stop_at / 2 + 160
    camera = Camera(min(x + 100, station_x - 200), 0)
    speed = max(1 - local / stop_at, 0)
    parts = landscape(cast.art, cast.canyon, camera, hidden=("DropRegion",))
    gate = ease(ramp(local, 0.3, 1.5))
    # The gatehouse stands in front of the train, the hall and the gate behind it.
    gate_pose = Pose(GateUpper={"y": 260 * gate}, GateLower={"y": -40 * gate, "alpha": 1 - gate})
    parts.append(actor(cast.art, only(cast.station, "Front", False), camera, station_x, 0, gate_pose, order=5))
    parts += train(cast, camera, x, local + 9, speed)
    parts.append(actor(cast.art, only(cast.station, "Front"), camera, station_x, 0, order=50))
    title = ease(ramp(local, 2.6, 3.4))
    overlay = ""
    if title > 0:
        overlay = (f'<g opacity="{title:.3f}" transform="translate(760 176) scale({0.64 + 0.06 * title:.3f})">'
                   f'<image x="-550" y="-132" width="1100" height="264" href="art/places/title.svg"/></g>')
    return frame(parts, overlay)


def at(cast, t):
    for begin, shot in ((STATION, station), (ABILITY, ability), (GUNS, guns), (DEPOT, depot), (THREAT, threat)):
        if t >= begin:
            return _veiled(shot(cast, t), t)
    raise ValueError(t)


def _veiled(svg, t):
    return svg[: -len("</svg>")] + veil(t) + "</svg>"
