"""The walking figure's sprite sheet (19 frames of 23x28) and the two-frame fairy."""
from content_gfx_canvas import Canvas

FRAME_W, FRAME_H = 23, 28
SKIN, SKIN_DARK = "U", "u"
SHIRT, SHIRT_LIGHT, SHIRT_DARK = "R", "r", "M"
PANTS, PANTS_DARK = "b", "B"
HAIR, HAIR_LIGHT = "O", "y"
CAP, CAP_LIGHT = "g", "l"
SHOE = "H"
OUTLINE = "D"

# Walk cycle, one entry per frame: (front foot, back foot, front hand, back hand) offsets in x
# from the hip and shoulder, and how far the body bobs down.
WALK = [(3, -3, -3, 3, 0), (1, -1, -1, 1, 1), (-1, 1, 1, -1, 0),
        (-3, 3, 3, -3, 0), (-1, 1, 1, -1, 1), (1, -1, -1, 1, 0)]


def thick(c, x0, y0, x1, y1, code, width=3):
    for i in range(width):
        c.line(x0 + i, y0, x1 + i, y1, code)


def leg(c, hipX, hipY, footDx, colour, bottom=26):
    footX = hipX + footDx
    thick(c, hipX, hipY, footX, bottom - 1, colour)
    c.rect(footX, bottom, 4, 2, SHOE)
    c.set(footX + 3, bottom - 1, SHOE)


def arm(c, sx, sy, hx, hy, colour):
    thick(c, sx, sy, hx, hy, colour, 2)
    c.rect(hx, hy, 2, 2, SKIN)


def sideHead(c, x, y):
    """Head facing right; (x, y) is the top-left of its 12x11 box."""
    c.ellipse(x + 5, y + 5.5, 4.5, 5, SKIN)
    c.rect(x + 4, y + 10, 3, 1, SKIN_DARK)            # neck in shade
    c.rect(x + 1, y + 3, 3, 6, HAIR)                  # hair at the back, under the cap
    c.set(x + 2, y + 9, HAIR)
    c.set(x + 3, y + 2, HAIR_LIGHT)
    c.set(x + 4, y + 6, SKIN_DARK)                    # ear
    c.set(x + 4, y + 7, SKIN_DARK)
    c.rect(x + 1, y + 1, 9, 3, CAP)                  # cap and its brim to the front
    c.rect(x + 2, y, 6, 1, CAP)
    c.rect(x + 8, y + 3, 4, 1, CAP)
    c.rect(x + 3, y + 1, 4, 1, CAP_LIGHT)
    c.set(x + 8, y + 5, OUTLINE)                      # eye
    c.set(x + 8, y + 6, OUTLINE)
    c.set(x + 9, y + 8, SKIN_DARK)                    # mouth
    c.set(x + 10, y + 6, SKIN)                        # nose


def torso(c, x, y, w=8, h=8):
    c.rect(x, y, w, h, SHIRT)
    c.rect(x + 1, y, w - 2, 1, SHIRT_LIGHT)
    c.rect(x, y + h - 2, w, 2, PANTS)                # belt line of the trousers
    c.rect(x + 1, y + 2, 1, h - 4, SHIRT_LIGHT)


def walkFrame(phase):
    c = Canvas(FRAME_W, FRAME_H)
    front, back, handFront, handBack, bob = WALK[phase] if phase is not None else (0, 0, 0, 0, 0)
    top = 1 + bob
    arm(c, 11, top + 12, 11 + handBack, top + 17, SHIRT_DARK)
    leg(c, 9, top + 19, back, PANTS_DARK)
    leg(c, 9, top + 19, front, PANTS)
    torso(c, 7, top + 11)
    sideHead(c, 6, top)
    arm(c, 10, top + 12, 10 + handFront, top + 17, SHIRT_LIGHT)
    c.outline(OUTLINE)
    return c


def frontHead(c, x, y, back=False):
    """Head seen from the front (or from behind); (x, y) is the top-left of its 11x11 box."""
    c.ellipse(x + 5, y + 5.5, 5, 5, HAIR if back else SKIN)
    c.rect(x + 1, y + 1, 9, 3, CAP)
    c.rect(x + 2, y, 7, 1, CAP)
    c.rect(x + 3, y + 1, 5, 1, CAP_LIGHT)
    if back:
        c.rect(x + 2, y + 9, 7, 1, SKIN_DARK)
        return
    c.rect(x + 1, y + 4, 2, 2, HAIR)
    c.rect(x + 8, y + 4, 2, 2, HAIR)
    c.rect(x + 3, y + 6, 1, 2, OUTLINE)
    c.rect(x + 7, y + 6, 1, 2, OUTLINE)
    c.rect(x + 4, y + 9, 3, 1, SKIN_DARK)


def heldFrame():
    """Facing the player, both hands up to catch the gift overhead."""
    c = Canvas(FRAME_W, FRAME_H)
    leg(c, 7, 20, -1, PANTS)
    leg(c, 12, 20, 1, PANTS)
    torso(c, 6, 12, 11, 9)
    arm(c, 6, 13, 3, 2, SHIRT)
    arm(c, 15, 13, 18, 2, SHIRT)
    frontHead(c, 6, 2)
    c.outline(OUTLINE)
    return c


def climbFrame(step):
    """Seen from behind, reaching up into the doorway, left and right hands in turn."""
    c = Canvas(FRAME_W, FRAME_H)
    up = step % 2 == 0
    leg(c, 7, 20, 0, PANTS, 26 if up else 25)
    leg(c, 12, 20, 0, PANTS, 25 if up else 26)
    torso(c, 6, 12, 11, 9)
    arm(c, 6, 13, 4, 3 if up else 8, SHIRT)
    arm(c, 15, 13, 17, 8 if up else 3, SHIRT)
    frontHead(c, 6, 2, back=True)
    c.outline(OUTLINE)
    return c


def mirrored(canvas):
    c = Canvas(canvas.width, canvas.height)
    for y in range(canvas.height):
        for x in range(canvas.width):
            c.px[canvas.width - 1 - x, y] = canvas.px[x, y]
    return c


def playerSheet():
    right = [walkFrame(None)] + [walkFrame(i) for i in range(6)]
    frames = list(right)                                   # 0 standing, 1-6 walking right
    frames += [mirrored(right[13 - f]) for f in range(7, 13)]  # 7-12 walking left
    frames.append(mirrored(right[0]))                      # 13 standing, facing left
    frames.append(heldFrame())                             # 14 holding the gift
    frames += [climbFrame(i) for i in range(4)]            # 15-18 climbing in
    sheet = Canvas(FRAME_W * len(frames), FRAME_H)
    for i, frame in enumerate(frames):
        sheet.blit(frame, i * FRAME_W, 0)
    return sheet


def fairyFrame(wingsUp):
    c = Canvas(18, 22)
    wingY = 6 if wingsUp else 10
    for side in (-1, 1):
        c.ellipse(9 + side * 5, wingY, 3, 4 if wingsUp else 3, "C")
        c.ellipse(9 + side * 5, wingY - 1, 1.5, 2, "W")
    c.ellipse(8.5, 15, 3, 4, "p")            # dress
    c.rect(6, 18, 6, 1, "r")
    c.rect(7, 19, 1, 2, SKIN)                  # legs
    c.rect(10, 19, 1, 2, SKIN)
    c.ellipse(8.5, 8, 3, 3, SKIN)             # head and hair
    c.rect(6, 5, 6, 2, "Y")
    c.set(5, 7, "Y")
    c.set(12, 7, "Y")
    c.set(7, 8, OUTLINE)
    c.set(10, 8, OUTLINE)
    c.outline(OUTLINE)
    sparkle = (15, 2) if wingsUp else (2, 3)
    c.set(*sparkle, "Y")
    for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
        c.set(sparkle[0] + dx, sparkle[1] + dy, "W")
    return c


def fairySheet():
    sheet = Canvas(36, 22)
    sheet.blit(fairyFrame(True), 0, 0)
    sheet.blit(fairyFrame(False), 18, 0)
    return sheet
