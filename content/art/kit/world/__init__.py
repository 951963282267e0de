"""The salon world: solids, floors, walls, nature, furniture, equipment and decor, drawn in 2:1 isometry."""
