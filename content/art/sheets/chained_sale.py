"""The chained sale ("chained_sale:<name>"): node cards "node/free", "node/paid", "node/claimed", "node/locked";
the links "connector/on" and "connector/off"; the locked node's "lock"; the popup's "header"; "hud_button"."""

from kit.ui import base, offers


def sprites():
    for look in offers.NODE_LOOKS:
        yield base.sprite(
            f"node/{look}", offers.NODE_W, offers.NODE_H, lambda d, lk=look: offers.node(d, lk), border=(44, 44, 44, 56)
        )
    for on in (True, False):
        yield base.sprite(
            "connector/on" if on else "connector/off",
            offers.CONNECTOR_W,
            offers.CONNECTOR_H,
            lambda d, o=on: offers.connector(d, o),
        )
    yield base.framed("lock", 96, offers.chain_lock, padding=0.02)
    yield base.sprite("header", offers.HEADER_W, offers.HEADER_H, offers.chain_header)
    yield base.framed("hud_button", 160, offers.chain_hud, padding=0.02)
