#!/usr/bin/python3
"""Draws the program's pictures: the three banners, the About picture and the window icon.

Run from the repository root:

    /usr/bin/python3 tools/draw_pictures.py

It needs Debian's python3-pil and fonts-dejavu-core (apt-get install python3-pil
fonts-dejavu-core) and writes binary portable pixmaps (PPM, 24-bit RGB) into
ui/pictures/, which the build embeds uncompressed as Qt resources: the program shows them
without decoding and without loading Qt's image plugins. Each picture is drawn twice:
NAME.ppm at its own size and NAME@2x.ppm at twice that size, for screens of twice the
density, its text set at twice the size rather than enlarged. The icon is also drawn
at every size of the desktop's icon theme, as PNG files in packaging/icons/ (NxN.png),
which the installation puts into the hicolor theme, and at every size Windows shows into
packaging/windows/Skyvarna.ico, from the same drawing; the installer's side picture,
the icon on the same sky, into packaging/windows/installer.bmp. The output depends only on this
script and the fonts, so a second run writes the same bytes.
"""

import io
import math
import struct
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "ui" / "pictures"
WINDOWS_ICON = ROOT / "packaging" / "windows" / "Skyvarna.ico"
LINUX_ICONS = ROOT / "packaging" / "icons"
# The sizes of the hicolor theme that desktops look for first, from the lists' 16 pixels
# to the software centres' 256.
LINUX_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# The installer's welcome and finish pages show this at their left, 164 x 314 pixels.
INSTALLER_PICTURE = ROOT / "packaging" / "windows" / "installer.bmp"
# The sizes Windows picks from: the small icons of lists and title bars at 100 to 200 %,
# the taskbar's and the desktop's, and Explorer's largest view.
WINDOWS_ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
FONTS = Path("/usr/share/fonts/truetype/dejavu")

# Shapes are drawn this many times larger and scaled down, which smooths their edges;
# text is drawn afterwards at the final size, where FreeType's hinting keeps it sharp.
SCALE = 4


def font(name, size):
    return ImageFont.truetype(str(FONTS / name), size)


SANS = "DejaVuSans.ttf"
BOLD = "DejaVuSans-Bold.ttf"
CONDENSED = "DejaVuSansCondensed.ttf"
CONDENSED_BOLD = "DejaVuSansCondensed-Bold.ttf"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGB", size)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        draw.line([(0, y), (width, y)], fill=blend(top, bottom, y / max(1, height - 1)))
    return image


class Canvas:
    """A picture of the final size with a large drawing layer for smooth shapes. Sizes and
    places are given in the 1x picture's pixels; a factor of 2 draws the same picture for
    screens of twice the density, its text set at twice the size rather than enlarged."""

    def __init__(self, size, top, bottom=None, factor=1):
        self.factor = factor
        self.size = (round(size[0] * factor), round(size[1] * factor))
        large = (self.size[0] * SCALE, self.size[1] * SCALE)
        self.large = vertical_gradient(large, top, bottom or top)
        self.shapes = ImageDraw.Draw(self.large)
        # Filled in by finish_shapes().
        self.image = None
        self.text = None

    def s(self, *values):
        """1x coordinates to the large layer's."""
        return [v * SCALE * self.factor for v in values]

    def font(self, name, size):
        return font(name, size * self.factor)

    def text_at(self, left, top, text, face, size, fill):
        self.text.text((left * self.factor, top * self.factor), text,
                       font=self.font(face, size), fill=fill)

    def finish_shapes(self):
        self.image = self.large.resize(self.size, Image.LANCZOS)
        self.text = ImageDraw.Draw(self.image)

    def centred_text(self, centre_x, top, text, face, size, fill):
        face = self.font(face, size)
        left, _, right, _ = self.text.textbbox((0, 0), text, font=face)
        self.text.text((centre_x * self.factor - (right - left) / 2 - left, top * self.factor),
                       text, font=face, fill=fill)

    def save(self, name):
        """Writes NAME.ppm at 1x, NAME@2x.ppm at 2x (the name Qt gives a 2x picture)."""
        image = self.image.convert("RGB")
        if self.factor != 1:
            name = f"{name}@{self.factor}x"
        image.save(OUT / f"{name}.ppm", format="PPM")


def draw_hullway(factor):
    """A news and information portal: a newspaper sheet beside the name."""
    c = Canvas((175, 64), (21, 78, 140), (10, 44, 92), factor=factor)
    d = c.shapes
    # A thin bright band at the bottom, where the portal's subtitle stands.
    d.rectangle(c.s(0, 47, 175, 64), fill=(240, 244, 250))
    d.rectangle(c.s(0, 46, 175, 47), fill=(250, 176, 40))
    # The newspaper: a sheet with a headline bar and lines of text.
    d.rounded_rectangle(c.s(8, 8, 38, 42), radius=c.s(2)[0], fill=(255, 255, 255))
    d.rectangle(c.s(12, 12, 34, 17), fill=(200, 40, 40))
    d.rectangle(c.s(12, 20, 21, 29), fill=(21, 78, 140))
    for y in (20, 23, 26, 29):
        d.rectangle(c.s(23, y, 34, y + 1), fill=(120, 130, 145))
    for y in (32, 35, 38):
        d.rectangle(c.s(12, y, 34, y + 1), fill=(120, 130, 145))
    c.finish_shapes()
    c.text_at(45, 7, "Hullway", BOLD, 24, (255, 255, 255))
    c.text_at(47, 34, "news · info · links", SANS, 9, (170, 200, 235))
    c.centred_text(87.5, 49, "Информационный портал", CONDENSED_BOLD, 10, (10, 44, 92))
    c.save("hullway")


def draw_keelnet(factor):
    """A maritime catalogue and directory: a ship's wheel over the sea."""
    c = Canvas((168, 68), (230, 242, 250), (190, 220, 240), factor=factor)
    d = c.shapes
    # The sea along the bottom, two rows of waves.
    d.rectangle(c.s(0, 50, 168, 68), fill=(18, 70, 120))
    for row, colour in ((48, (40, 110, 170)), (54, (70, 140, 195))):
        for x in range(-6, 170, 12):
            d.chord(c.s(x, row, x + 12, row + 6), 180, 360, fill=colour)
    # The ship's wheel: a ring, eight spokes with handles, a hub.
    cx, cy, r = 26, 25, 15
    navy = (18, 55, 100)
    for k in range(8):
        a = math.pi * k / 4
        outer = (cx + (r + 5) * math.cos(a), cy + (r + 5) * math.sin(a))
        d.line(c.s(cx, cy, *outer), fill=navy, width=c.s(2)[0])
        d.ellipse(c.s(outer[0] - 2, outer[1] - 2, outer[0] + 2, outer[1] + 2), fill=navy)
    d.ellipse(c.s(cx - r, cy - r, cx + r, cy + r), outline=navy, width=c.s(3)[0])
    d.ellipse(c.s(cx - 4, cy - 4, cx + 4, cy + 4), fill=(200, 150, 40), outline=navy,
              width=c.s(1)[0])
    c.finish_shapes()
    c.text_at(52, 6, "Keelnet", BOLD, 23, navy)
    c.text_at(54, 33, "ships · ports · firms", CONDENSED, 9, (18, 70, 120))
    # The sea band ends 3 rows above the picture's bottom edge, which its frame hides.
    c.centred_text(84, 51, "Морской каталог-справочник", CONDENSED_BOLD, 9, (255, 255, 255))
    c.save("keelnet")


def draw_book(d, c, left, top, width, height, cover, spine):
    """A closed book seen from the front, its pages showing at the right edge."""
    d.rectangle(c.s(left + 2, top + 2, left + width + 2, top + height + 2), fill=(150, 150, 150))
    d.rectangle(c.s(left + 3, top + 1, left + width + 1, top + height), fill=(250, 248, 240))
    d.rounded_rectangle(c.s(left, top, left + width - 1, top + height), radius=c.s(1)[0],
                        fill=cover)
    d.rectangle(c.s(left, top, left + 3, top + height), fill=spine)


def draw_seavox_banner(factor):
    """The publisher's English-Russian dictionary: a book and the name."""
    c = Canvas((157, 67), (255, 255, 255), (225, 236, 248), factor=factor)
    d = c.shapes
    crimson, dark = (170, 25, 40), (110, 10, 25)
    d.rectangle(c.s(0, 0, 157, 3), fill=crimson)
    draw_book(d, c, 8, 12, 30, 42, crimson, dark)
    d.rectangle(c.s(14, 20, 34, 21), fill=(240, 200, 90))
    d.rectangle(c.s(14, 44, 34, 45), fill=(240, 200, 90))
    c.finish_shapes()
    c.centred_text(24, 25, "EN", BOLD, 8, (255, 255, 255))
    c.centred_text(24, 34, "RU", BOLD, 8, (255, 255, 255))
    c.text_at(47, 8, "Seavox", SERIF_BOLD, 22, crimson)
    c.text_at(48, 36, "English ↔ Русский", CONDENSED_BOLD, 10, (30, 40, 70))
    c.text_at(48, 50, "dictionary · Tolvane", CONDENSED, 9, (90, 100, 120))
    c.save("seavox-banner")


def draw_seavox_about(factor):
    """The dictionary's advertisement in the About window: its cover, name and languages."""
    c = Canvas((92, 91), (250, 250, 252), (215, 228, 245), factor=factor)
    d = c.shapes
    crimson, dark = (170, 25, 40), (110, 10, 25)
    draw_book(d, c, 26, 6, 38, 50, crimson, dark)
    d.rectangle(c.s(32, 14, 60, 15), fill=(240, 200, 90))
    d.rectangle(c.s(32, 47, 60, 48), fill=(240, 200, 90))
    d.rectangle(c.s(0, 78, 92, 91), fill=crimson)
    # A gold rule between the two language codes.
    d.rectangle(c.s(39, 32, 53, 33), fill=(240, 200, 90))
    c.finish_shapes()
    c.centred_text(46, 19, "EN", BOLD, 10, (255, 255, 255))
    c.centred_text(46, 36, "RU", BOLD, 10, (255, 255, 255))
    c.centred_text(46, 60, "Seavox", SERIF_BOLD, 14, crimson)
    c.centred_text(46, 79, "Tolvane", CONDENSED_BOLD, 9, (255, 255, 255))
    c.save("seavox-about")


def draw_icon(factor, save=True):
    """Skyvarna: an airliner climbing over a runway, on a sky-blue tile; at a factor
    that is not whole, the same tile drawn for a side of 48 x factor pixels."""
    c = Canvas((48, 48), (70, 150, 225), (20, 80, 160), factor=factor)
    d = c.shapes
    # Runway in perspective along the bottom, with its centre line.
    d.polygon(c.s(14, 48, 34, 48, 27, 34, 21, 34), fill=(60, 65, 75))
    for y0, y1 in ((45, 47), (40, 42), (36, 37)):
        d.rectangle(c.s(23.6, y0, 24.4, y1), fill=(255, 255, 255))

    # The plane, drawn pointing right and turned to climb towards the top right.
    def plane_point(x, y):
        a = math.radians(-35)
        px, py = 24 + 0.85 * x, 19 + 0.85 * y
        return (24 + (px - 24) * math.cos(a) - (py - 19) * math.sin(a),
                19 + (px - 24) * math.sin(a) + (py - 19) * math.cos(a))

    def shape(points):
        flat = []
        for x, y in points:
            flat.extend(plane_point(x, y))
        return c.s(*flat)

    white = (255, 255, 255)
    d.polygon(shape([(-18, -1.6), (14, -1.8), (18, 0), (14, 1.8), (-18, 1.6)]), fill=white)
    d.polygon(shape([(-2, -1), (4, -1), (-6, -15), (-9, -15)]), fill=white)
    d.polygon(shape([(-2, 1), (4, 1), (-6, 15), (-9, 15)]), fill=white)
    d.polygon(shape([(-17, -1), (-13, -1), (-18, -7), (-20, -7)]), fill=white)
    d.polygon(shape([(-17, 1), (-13, 1), (-18, 7), (-20, 7)]), fill=white)
    c.finish_shapes()
    if save:
        c.save("skyvarna-icon")
    return c.image


def save_linux_icons():
    LINUX_ICONS.mkdir(parents=True, exist_ok=True)
    for side in LINUX_ICON_SIZES:
        image = draw_icon(side / 48, save=False).convert("RGB")
        image.save(LINUX_ICONS / f"{side}x{side}.png", format="PNG", optimize=True)


def icon_entry(image):
    """One picture of a Windows icon file: PNG-coded at 256 pixels, as Windows stores its
    large icons; below, a 32-bit bitmap (rows bottom up, blue first) followed by the
    all-clear 1-bit mask, which every version of Windows and Wine draw alike."""
    side = image.width
    if side >= 256:
        data = io.BytesIO()
        image.convert("RGBA").save(data, format="PNG", optimize=True)
        return data.getvalue()
    pixels = image.convert("RGBA").tobytes("raw", "BGRA")
    stride = side * 4
    rows = b"".join(pixels[y * stride:(y + 1) * stride] for y in reversed(range(side)))
    mask_stride = (side + 31) // 32 * 4
    header = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 32, 0,
                         len(rows) + mask_stride * side, 0, 0, 0, 0)
    return header + rows + bytes(mask_stride * side)


def save_windows_icon():
    entries = [icon_entry(draw_icon(side / 48, save=False)) for side in WINDOWS_ICON_SIZES]
    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    for side, entry in zip(WINDOWS_ICON_SIZES, entries):
        # A side of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, 32,
                                 len(entry), offset)
        offset += len(entry)
    WINDOWS_ICON.write_bytes(directory + b"".join(entries))


def draw_installer_picture():
    c = Canvas((164, 314), (70, 150, 225), (20, 80, 160))
    c.finish_shapes()
    icon = draw_icon(2, save=False)
    c.image.paste(icon, ((164 - icon.width) // 2, 40))
    c.centred_text(82, 150, "Skyvarna", BOLD, 22, (255, 255, 255))
    c.centred_text(82, 182, "airport abbreviations", SANS, 11, (220, 235, 250))
    c.centred_text(82, 290, "Tolvane Solutions", CONDENSED_BOLD, 10, (200, 220, 245))
    c.image.convert("RGB").save(INSTALLER_PICTURE, format="BMP")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for factor in (1, 2):
        draw_hullway(factor)
        draw_keelnet(factor)
        draw_seavox_banner(factor)
        draw_seavox_about(factor)
        draw_icon(factor)
    save_linux_icons()
    save_windows_icon()
    draw_installer_picture()


if __name__ == "__main__":
    main()
