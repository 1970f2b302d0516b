#!/usr/bin/env python3
"""Writes the character room's and the shop's 1280 layouts (assets/Resources/Prefabs/UI/1280).

The layouts are plain scene templates; this keeps their many look-alike buttons in one
place. Run it after changing a position or a name, and commit its output.
"""
import json
import os

# Every depth stays below the popup screen's blocker (10), so an open popup covers the
# screen's controls.
ROOM = "CHAR_MOD_1280"
SHOP = "SKATE_SHOP_1280"
FONT = {"$asset": "Fonts/DejaVuSans"}
BOLD = {"$asset": "Fonts/DejaVuSansBold"}
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources", "Prefabs", "UI", "1280")


def node(name, pos, components=None, children=None, active=True, layer=None):
    entry = {"name": name, "position": [pos[0], pos[1], 0]}
    if layer is not None:
        entry["layer"] = layer
    if not active:
        entry["active"] = False
    if components:
        entry["components"] = components
    if children:
        entry["children"] = children
    return entry


def label(name, pos, text="", size=26, depth=7, bold=False, width=0, extra=None):
    components = [
        {"type": "KitTextMesh", "fields": {"font": BOLD if bold else FONT, "fontSize": size,
                                           "anchor": "MiddleCenter", "alignment": "Center"}},
        {"type": "KitText", "fields": {"text": text, "maxWidth": width, "maxHeight": 0, "depth": depth}},
    ]
    return node(name, pos, components + (extra or []))


def sprite(name, pos, width, height, depth=2, atlas="Menu", sprite_name="panel", children=None, active=True):
    return node(name, pos, [{"type": "KitSprite", "fields": {"width": width, "height": height, "depth": depth,
                                                              "atlas": atlas, "spriteName": sprite_name}}],
                children, active)


def button(name, pos, key="", width=160, height=56, depth=5, children=None, active=True, toggle=False, layer=None,
           text_size=24, extra=None):
    kind = {"type": "KitToggle", "fields": {"width": width, "height": height, "depth": depth,
                                            "states": ["ON", "OFF", "HOVERON", "HOVEROFF", "DISABLED"],
                                            "stateIndex": 1}} if toggle else \
        {"type": "KitButton", "fields": {"width": width, "height": height, "depth": depth}}
    components = [kind]
    if not toggle:
        components.append({"type": "UIButtonExtention", "fields": {"localizedText": key}})
    components += extra or []
    looks = [label("HOVER", (0, 0), size=text_size, depth=depth + 1, bold=True),
             label("NORMAL", (0, 0), size=text_size, depth=depth + 1)]
    if toggle:
        looks = [label("TEXT", (0, 0), text=key, size=text_size, depth=depth + 1, bold=True,
                       extra=[{"type": "SpriteLocalizeText", "fields": {"key": key}}])]
    return node(name, pos, components, looks + (children or []), active, layer)


def stat_row(name, y):
    return node(name, (0, y), None, [
        label("NAME", (-150, 0), size=20, extra=[{"type": "SpriteLocalizeText",
                                                  "fields": {"key": "char_selection_" + name.lower() + "_stat"}}]),
        sprite("EMPTY", (20, 0), 200, 14, depth=2, sprite_name="bar_empty"),
        sprite("MAX", (20, 0), 200, 14, depth=3, sprite_name="bar_max"),
        sprite("FULL", (20, 0), 100, 14, depth=4, sprite_name="bar_full"),
        sprite("PREVIEW", (20, 0), 100, 14, depth=3, sprite_name="bar_preview"),
        label("TEXT", (150, 0), "0", size=20),
        label("BOARD_TEXT", (200, 0), "", size=20, extra=[{"type": "MeshRenderer"}]),
    ])


def profile_info(root):
    """The player's name, points and experience; touching the name opens the name entry."""
    touch = {"type": "UITextTouch", "fields": {
        "bottomLeft": {"$ref": root + "/PROFILE_INFO/NAME_TOUCH_CORNER", "component": "Transform"},
        "size": [300, 44]}}
    return node("PROFILE_INFO", (-440, 300), None, [
        label("NAME", (0, 0), size=26, bold=True, extra=[touch]),
        label("PTS", (0, -34), size=26),
        label("EXP", (0, -66), size=24),
        node("NAME_TOUCH_CORNER", (-150, -22)),
    ])


def localized(name, pos, key, size=26, width=0, bold=False):
    return label(name, pos, "", size=size, width=width, bold=bold,
                 extra=[{"type": "SpriteLocalizeText", "fields": {"key": key}}])


def character_room(board_count):
    descriptions = [node(str(index + 1), (0, 0), None, [label("DESC_TEXT", (0, 0), size=20, width=360)])
                    for index in range(board_count)]
    return {"template": node(ROOM, (0, 0), None, [
        node("BG_LAYER", (0, 0), None, [label("TITLE_TEXT", (0, 300), size=36, bold=True)]),
        sprite("BG_IMAGE", (0, 0), 1280, 720, depth=0, sprite_name="room_background",
               children=None) | {"components": [
                   {"type": "KitSprite", "fields": {"width": 1280, "height": 720, "depth": 0, "atlas": "Menu",
                                                    "spriteName": "room_background"}},
                   {"type": "MeshRenderer"}]},
        profile_info(ROOM),
        button("LOCK_PAD", (0, 0), width=150, height=150, depth=4, layer=1),
        node("BUTTONS", (0, 0), None, [
            button("BTN_BACK", (-560, -320), "btn_back", width=150),
            button("BTN_CONTINUE", (440, -300), "btn_continue", width=200),
            button("BTN_PURCHASE", (440, -300), "track_select_btn_purchase", width=200, active=False),
            button("CHARACTER_BTN", (-170, 250), "char_selection_rider_tab", width=160, toggle=True,
                   children=[node("GLOW", (0, 0), None, None, active=False)]),
            button("OUTFIT_BTN", (0, 250), "char_selection_outfit_tab", width=160, toggle=True,
                   children=[node("GLOW", (0, 0), None, None, active=False)]),
            button("BOARDS_BTN", (170, 250), "char_selection_board_tab", width=160, toggle=True,
                   children=[node("GLOW", (0, 0), None, None, active=False)]),
            button("BTN_LEFT_ARROW", (-230, 0), "", width=60, height=90),
            button("BTN_RIGHT_ARROW", (230, 0), "", width=60, height=90),
            button("BTN_STANCE_GOOFY", (-230, -250), "char_selection_stance_goofy", width=180),
            button("BTN_STANCE_REGULAR", (-230, -250), "char_selection_stance_regular", width=180),
            button("BTN_BUY_PTS", (-440, 200), "btn_buy_points", width=200),
            button("BTN_OFFER", (-440, 140), "btn_free_points", width=200, active=False),
        ]),
        node("UPGRADE_PANEL", (-440, 60), None, [stat_row("SPEED", 0), stat_row("SPIN", -50),
                                                 stat_row("OLLIE", -100), stat_row("BALANCE", -150)]),
        node("CHAR_SELECTION", (440, 80), None, [
            label("DESC_TEXT", (0, 80), size=22, width=360),
            button("BTN_UPGRADE", (0, -100), "char_selection_btn_upgrade", width=200,
                   children=[node("GLOW", (0, 0), None, None, active=False)]),
        ]),
        node("CHAR_UPGRADE", (440, 80), None, [
            button("BTN_SPEED", (-100, 90), "", width=180),
            button("BTN_BALANCE", (100, 90), "", width=180),
            button("BTN_OLLIE", (-100, 20), "", width=180),
            button("BTN_SPIN", (100, 20), "", width=180),
            button("CANCEL", (-100, -70), "btn_cancel", width=180),
            button("CONFIRM", (100, -70), "btn_confirm", width=180),
        ]),
        node("OUTFIT", (440, 80), None, [
            node("PLAYER_OUTFIT_LIST", (0, 0), None, [label("DESC_TEXT", (0, 40), size=22, width=360)]),
        ]),
        node("UPGRADE_BOARD", (440, 80), None, [
            node("PRODUCT_LIST", (-440, -80), [{"type": "SnowboardBoardRotater"}],
                 [node("rotate_node", (0, 0))]),
            node("UI_COMPO", (0, 0), None, [node("DESC_LIST", (0, 40), None, descriptions)]),
        ]),
        node("PANEL_COMMON", (440, -220), None, [
            label("TITLE_TEXT", (0, 40), size=28, bold=True),
            label("COST_TEXT", (0, 0), size=24),
            localized("OWNED_TEXT", (0, 0), "char_selection_owned_text", size=24),
        ]),
    ])}


# Four columns that stay inside a TV's safe margin (5 % of the screen on each side) at the
# widest layout scale of a 16:9 screen.
SHOP_PRODUCTS = [
    ("BTN_AMATEUR", (-414, 120), "shop_bundle_amateur_title", "shop_bundle_amateur_exp"),
    ("BTN_SEMI_PRO", (-138, 120), "shop_bundle_semi_pro_title", "shop_bundle_semi_pro_exp"),
    ("BTN_PRO", (138, 120), "shop_bundle_pro_title", "shop_bundle_pro_exp"),
    ("BTN_LEGEND", (414, 120), "shop_bundle_legend_title", "shop_bundle_legend_exp"),
    ("BTN_HALL_OF_FAME", (-414, -120), "shop_bundle_hall_of_fame_title", "shop_bundle_hall_of_fame_exp"),
    ("BTN_ALL_RIDERS", (-138, -120), "shop_all_riders_title", "shop_all_riders_desc"),
    ("BTN_ALL_BOARDS", (138, -120), "shop_all_boards_title", "shop_all_boards_desc"),
    ("BTN_QUAD_BOOST", (414, -120), "shop_quad_boost_title", "shop_quad_boost_desc"),
]


def product(name, pos, title, amount):
    looks = []
    for look in ("NORMAL", "HOVER"):
        looks.append(node(look, (0, 0), None, [
            localized("TITLE", (0, 60), title, size=24, bold=True),
            localized("EXP_NUM", (0, 15), amount, size=28, bold=True),
            localized("EXP", (0, -20), "shop_exp_label", size=20),
            label("PRICE", (0, -65), size=24, bold=True),
        ], active=(look == "NORMAL")))
    return node(name, pos, [{"type": "KitButton", "fields": {"width": 250, "height": 200, "depth": 5}}], looks)


def shop():
    return {"template": node(SHOP, (0, 0), None, [
        node("BG_LAYER", (0, 0), None, [localized("TITLE_TEXT", (0, 300), "shop_title", size=36, bold=True)]),
        profile_info(SHOP),
        node("BUTTONS", (0, 0), None, [
            button("BTN_BACK", (-560, -320), "btn_back", width=150),
            button("BTN_OFFER", (440, 250), "btn_free_points", width=220, extra=[
                {"type": "AlignButtonWithLabel", "fields": {
                    "m_align": "After", "m_refLabelGO": {"$ref": SHOP + "/PAGE_EXP/PANEL_TEXT_OFFER"},
                    "m_forcedOffset": 20, "m_labelAnchor": "MiddleCenter"}},
                {"type": "UIButtonPulsating", "fields": {"simulationTime": 1.2, "destroyOnEnd": False}}]),
        ]),
        node("PAGE_EXP", (0, 0), None, [
            localized("PANEL_TEXT", (0, 250), "shop_panel_text", size=22, width=700),
            localized("PANEL_TEXT_OFFER", (-100, 250), "shop_panel_text_offer", size=22, width=600),
        ] + [product(*entry) for entry in SHOP_PRODUCTS]),
    ])}


def write(name, document):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    write("CHAR_MOD_1280.json", character_room(23))
    write("SKATE_SHOP_1280.json", shop())
