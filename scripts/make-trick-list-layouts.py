#!/usr/bin/env python3
"""Writes the trick list's 1280 layouts (assets/Resources/Prefabs/UI/1280/TRICK_LIST_1280*.json).

One table holds the seven pages: each row names a control or a trick (the game's own
trick-name keys where there is one) and how to do it, with a touch text and a game-pad
text. Run it after changing a page, and commit its output.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources", "Prefabs", "UI", "1280")
FONT = {"$asset": "Fonts/DejaVuSans"}
BOLD = {"$asset": "Fonts/DejaVuSansBold"}
# In front of the pause menu and the options screen (popups stay below 40).
DEPTH = 80
ROW_TOP = 190
ROW_STEP = 48
NAME_X = -410
DESC_X = 150
NAME_WIDTH = 240
DESC_WIDTH = 840

# (name key, description key for touch, description key for the game pad); a row whose
# text is the same for both gives one key.
PAGES = [
    [  # Controls
        ("tricklist_ctrl_steer", "tricklist_ctrl_steer_desc", "tricklist_ctrl_steer_desc_generic"),
        ("tricklist_ctrl_tuck", "tricklist_ctrl_tuck_desc", "tricklist_ctrl_tuck_desc_generic"),
        ("tricklist_ctrl_brake", "tricklist_ctrl_brake_desc", "tricklist_ctrl_brake_desc_generic"),
        ("tricklist_ctrl_ollie", "tricklist_ctrl_ollie_desc", "tricklist_ctrl_ollie_desc_generic"),
        ("tricklist_ctrl_grab", "tricklist_ctrl_grab_desc", "tricklist_ctrl_grab_desc_generic"),
        ("tricklist_ctrl_grind", "tricklist_ctrl_grind_desc", "tricklist_ctrl_grind_desc_generic"),
    ],
    [  # Basic tricks
        ("tricks_nograb_air", "tricklist_air_desc", None),
        ("tricklist_spins", "tricklist_spins_desc", "tricklist_spins_desc_generic"),
        ("tricks_slide_5050", "tricklist_5050_desc", None),
        ("tricks_slide_noseslide", "tricklist_noseslide_desc", "tricklist_noseslide_desc_generic"),
        ("tricks_slide_tailslide", "tricklist_tailslide_desc", "tricklist_tailslide_desc_generic"),
        ("tricks_slide_boardslide", "tricklist_boardslide_desc", "tricklist_boardslide_desc_generic"),
        ("tricks_slide_lipslide", "tricklist_lipslide_desc", None),
        ("tricklist_switch", "tricklist_switch_desc", "tricklist_switch_desc_generic"),
    ],
    [  # Flip tricks
        ("tricks_flip_frontflip", "tricklist_frontflip_desc", "tricklist_frontflip_desc_generic"),
        ("tricks_flip_backflip", "tricklist_backflip_desc", "tricklist_backflip_desc_generic"),
        ("tricks_flip_double", "tricklist_double_desc", None),
        ("tricks_flip_triple", "tricklist_triple_desc", None),
        ("tricks_flip_quad", "tricklist_quad_desc", None),
        ("tricks_flip_penta", "tricklist_penta_desc", None),
        ("tricks_flip_hexa", "tricklist_hexa_desc", None),
        ("tricks_flip_ultra", "tricklist_ultra_desc", None),
    ],
    [  # Grab tricks: the back hand's and the front hand's grab per stick direction
        ("tricks_grab_indy", "tricklist_indy_desc", "tricklist_indy_desc_generic"),
        ("tricks_grab_method", "tricklist_method_desc", "tricklist_method_desc_generic"),
        ("tricks_grab_stalefish", "tricklist_stalefish_desc", "tricklist_stalefish_desc_generic"),
        ("tricks_grab_nosegrab", "tricklist_nosegrab_desc", "tricklist_nosegrab_desc_generic"),
        ("tricks_grab_tailgrab", "tricklist_tailgrab_desc", "tricklist_tailgrab_desc_generic"),
        ("tricks_grab_seatbelt", "tricklist_seatbelt_desc", "tricklist_seatbelt_desc_generic"),
        ("tricks_grab_roastbeef", "tricklist_roastbeef_desc", "tricklist_roastbeef_desc_generic"),
        ("tricks_grab_melon", "tricklist_melon_desc", "tricklist_melon_desc_generic"),
        ("tricks_grab_crail", "tricklist_crail_desc", "tricklist_crail_desc_generic"),
        ("tricks_grab_mutegrab", "tricklist_mutegrab_desc", "tricklist_mutegrab_desc_generic"),
    ],
    [  # Special tricks off kickers and anywhere
        ("tricks_special_mistyflip", "tricklist_mistyflip_desc", None),
        ("tricks_special_wildcat", "tricklist_wildcat_desc", None),
        ("tricks_special_tamedog", "tricklist_tamedog_desc", None),
        ("tricks_special_chicane", "tricklist_chicane_desc", None),
        ("tricks_special_ninetyroll", "tricklist_ninetyroll_desc", None),
        ("tricks_special_ripflip", "tricklist_ripflip_desc", None),
        ("tricks_special_landoroll", "tricklist_landoroll_desc", None),
        ("tricks_special_rodeoflip", "tricklist_rodeoflip_desc", None),
    ],
    [  # Special tricks in the halfpipe, the big spin and the loop
        ("tricks_special_crippler", "tricklist_crippler_desc", None),
        ("tricks_special_mctwist", "tricklist_mctwist_desc", None),
        ("tricks_special_haakonflip", "tricklist_haakonflip_desc", None),
        ("tricks_special_chuckyflip", "tricklist_chuckyflip_desc", None),
        ("tricks_special_satoflip", "tricklist_satoflip_desc", None),
        ("tricks_special_corkscrew", "tricklist_corkscrew_desc", None),
        ("tricks_special_looptheloop", "tricklist_looptheloop_desc", None),
    ],
    [  # Combos and the rest of the controls
        ("tricklist_combo", "tricklist_combo_desc", None),
        ("tricklist_multiplier", "tricklist_multiplier_desc", None),
        ("tricklist_balance", "tricklist_balance_desc", "tricklist_balance_desc_generic"),
        ("tricklist_bail", "tricklist_bail_desc", None),
        ("tricklist_pause", "tricklist_pause_desc", "tricklist_pause_desc_generic"),
        ("tricklist_settings", "tricklist_settings_desc", "tricklist_settings_desc_generic"),
    ],
]


def node(name, pos, components=None, children=None, active=True):
    entry = {"name": name, "position": [pos[0], pos[1], 0]}
    if not active:
        entry["active"] = False
    if components:
        entry["components"] = components
    if children:
        entry["children"] = children
    return entry


def label(name, pos, key="", size=24, depth=DEPTH + 3, bold=False, width=0, anchor="MiddleCenter",
          alignment="Center"):
    components = [
        {"type": "KitTextMesh", "fields": {"font": BOLD if bold else FONT, "fontSize": size, "anchor": anchor,
                                           "alignment": alignment}},
        {"type": "KitText", "fields": {"text": "", "maxWidth": width, "maxHeight": 0, "depth": depth}},
    ]
    if key:
        components.append({"type": "SpriteLocalizeText", "fields": {"key": key}})
    return node(name, pos, components)


def sprite(name, pos, width, height, depth, atlas, sprite_name):
    return node(name, pos, [{"type": "KitSprite", "fields": {"width": width, "height": height, "depth": depth,
                                                              "atlas": atlas, "spriteName": sprite_name}}])


def button(name, pos, key, width, height, depth=DEPTH + 5):
    looks = [label("HOVER", (0, 0), size=26, depth=depth + 1, bold=True),
             label("NORMAL", (0, 0), size=26, depth=depth + 1)]
    looks[0]["active"] = False
    return node(name, pos, [{"type": "KitButton", "fields": {"width": width, "height": height, "depth": depth}},
                            {"type": "UIButtonExtention", "fields": {"localizedText": key}}], looks)


def page(number, rows, generic):
    children = []
    for index, (name_key, touch_key, pad_key) in enumerate(rows):
        y = ROW_TOP - index * ROW_STEP
        desc_key = pad_key if generic and pad_key else touch_key
        children.append(node("ROW_%02d" % (index + 1), (0, y), children=[
            label("NAME", (NAME_X, 0), name_key, size=24, bold=True, width=NAME_WIDTH),
            label("DESC", (DESC_X, 0), desc_key, size=22, width=DESC_WIDTH),
        ]))
    return node(str(number), (0, 0), children=children)


def layout(name, generic):
    root = name
    children = [
        sprite("OVERLAY_SHADE", (0, 0), 1280, 720, DEPTH - 1, "Loading", "background"),
        node("TRICKLIST_PANEL", (0, 0), [{"type": "KitButton", "fields": {"width": 1160, "height": 640,
                                                                            "depth": DEPTH}}]),
        sprite("PANEL", (0, 0), 1160, 640, DEPTH + 1, "Popup", "panel"),
        label("TITLE_TEXT", (0, 270), size=40, depth=DEPTH + 3, bold=True),
        label("PAGE_TEXT", (0, -285), size=24, depth=DEPTH + 3),
        node("PAGES", (0, 0), children=[page(i + 1, rows, generic) for i, rows in enumerate(PAGES)]),
        button("BTN_PREV_ARROW", (-610, 0), "tutorial_btn_prev", 80, 120),
        button("BTN_NEXT_ARROW", (610, 0), "tutorial_btn_next", 80, 120),
        button("BTN_CLOSE", (500, 270), "popup_btn_close", 140, 56),
    ]
    return {"template": {
        "name": root,
        "position": [0, 0, 0],
        "components": [{"type": "TrickListHandler", "fields": {
            "titleSprietText": {"$ref": root + "/TITLE_TEXT", "component": "KitText"}}}],
        "children": children,
    }}


def main():
    for name, generic in (("TRICK_LIST_1280", False), ("TRICK_LIST_1280_GENERIC", True)):
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(layout(name, generic), out, indent=1, ensure_ascii=False)
            out.write("\n")


if __name__ == "__main__":
    main()
