-- The north-arrow styles of the reference host's map database "mapdb". The build turns this file
-- into an SQLite database (build/<preset>/databases/mapdb.db).
--
-- Coordinates are in a template's unit square: x and y from -0.5 to 0.5, the origin at the
-- centre, y growing upwards. Lengths marked "share" are shares of the drawing box: radii of its
-- width, text heights of its height and text widths of its width. A text is anchored at its
-- top-left corner. A filled polygon repeats its first point at the end; an unfilled one is drawn
-- as an open line through all its points.

CREATE TABLE narrow_style (
    style_no INTEGER PRIMARY KEY CHECK (style_no > 0),
    name TEXT NOT NULL CHECK (length(CAST(name AS BLOB)) BETWEEN 1 AND 60)
);

CREATE TABLE narrow_item (
    style_no INTEGER NOT NULL REFERENCES narrow_style (style_no),
    seq INTEGER NOT NULL CHECK (seq >= 0),  -- drawing order: later items paint over earlier ones
    kind TEXT NOT NULL CHECK (kind IN ('text', 'arc', 'circle', 'line', 'polygon')),
    x REAL,             -- text: anchor; circle and arc: centre
    y REAL,
    radius REAL,        -- circle and arc: share of the box width
    start_angle REAL,   -- arc: degrees, anticlockwise from the x axis
    end_angle REAL,
    height_ratio REAL,  -- text: share of the box height
    width_ratio REAL,   -- text: share of the box width
    filled INTEGER CHECK (filled IS NULL OR filled IN (0, 1)),  -- circle and polygon
    text TEXT,          -- text
    PRIMARY KEY (style_no, seq)
);

-- The points of line and polygon items, in order.
CREATE TABLE narrow_point (
    style_no INTEGER NOT NULL,
    seq INTEGER NOT NULL,
    idx INTEGER NOT NULL CHECK (idx >= 0),
    x REAL NOT NULL,
    y REAL NOT NULL,
    PRIMARY KEY (style_no, seq, idx),
    FOREIGN KEY (style_no, seq) REFERENCES narrow_item (style_no, seq)
);

INSERT INTO narrow_style (style_no, name) VALUES
    (1, '指北针一'),
    (2, '指北针二'),
    (3, '指北针三'),
    (4, '指北针四'),
    (5, '指北针五'),
    (6, '指北针六'),
    (7, '指北针七');

-- 1: the classic arrow, one half filled, with a pivot, a tail and "北" on top.
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, filled, height_ratio, width_ratio, text) VALUES
    (1, 0, 'polygon', NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (1, 1, 'polygon', NULL, NULL, NULL, 0, NULL, NULL, NULL),
    (1, 2, 'circle', 0.0, -0.05, 0.05, 0, NULL, NULL, NULL),
    (1, 3, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (1, 4, 'text', -0.08, 0.5, NULL, NULL, 0.16, 0.16, '北');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (1, 0, 0, 0.0, 0.4), (1, 0, 1, -0.15, -0.35), (1, 0, 2, 0.0, -0.2), (1, 0, 3, 0.0, 0.4),
    (1, 1, 0, 0.0, 0.4), (1, 1, 1, 0.15, -0.35), (1, 1, 2, 0.0, -0.2), (1, 1, 3, 0.0, 0.4),
    (1, 3, 0, 0.0, -0.35), (1, 3, 1, 0.0, -0.48);

-- 2: a compass rose: a ring, an arc mark, a filled north needle, an open south needle and "N".
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, start_angle, end_angle, filled, height_ratio, width_ratio, text) VALUES
    (2, 0, 'circle', 0.0, -0.05, 0.32, NULL, NULL, 0, NULL, NULL, NULL),
    (2, 1, 'arc', 0.0, -0.05, 0.36, 60.0, 120.0, NULL, NULL, NULL, NULL),
    (2, 2, 'polygon', NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (2, 3, 'polygon', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
    (2, 4, 'circle', 0.0, -0.05, 0.03, NULL, NULL, 1, NULL, NULL, NULL),
    (2, 5, 'text', -0.06, 0.5, NULL, NULL, NULL, NULL, 0.14, 0.12, 'N');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (2, 2, 0, 0.0, 0.3), (2, 2, 1, -0.07, -0.05), (2, 2, 2, 0.07, -0.05), (2, 2, 3, 0.0, 0.3),
    (2, 3, 0, -0.07, -0.05), (2, 3, 1, 0.0, -0.4), (2, 3, 2, 0.07, -0.05);

-- 3: a four-pointed star, the north point filled, with a cross of lines and "北".
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, filled, height_ratio, width_ratio, text) VALUES
    (3, 0, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, 1, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, 2, 'polygon', NULL, NULL, NULL, 0, NULL, NULL, NULL),
    (3, 3, 'polygon', NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (3, 4, 'text', -0.07, 0.5, NULL, NULL, 0.14, 0.14, '北');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (3, 0, 0, -0.4, -0.08), (3, 0, 1, 0.4, -0.08),
    (3, 1, 0, 0.0, 0.32), (3, 1, 1, 0.0, -0.48),
    (3, 2, 0, 0.0, 0.32), (3, 2, 1, 0.06, -0.02), (3, 2, 2, 0.4, -0.08), (3, 2, 3, 0.06, -0.14),
    (3, 2, 4, 0.0, -0.48), (3, 2, 5, -0.06, -0.14), (3, 2, 6, -0.4, -0.08), (3, 2, 7, -0.06, -0.02),
    (3, 2, 8, 0.0, 0.32),
    (3, 3, 0, 0.0, 0.32), (3, 3, 1, 0.06, -0.02), (3, 3, 2, -0.06, -0.02), (3, 3, 3, 0.0, 0.32);

-- 4: a plain line arrow with an open head, a half-ring arc and "N".
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, start_angle, end_angle, height_ratio, width_ratio, text) VALUES
    (4, 0, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (4, 1, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (4, 2, 'arc', 0.0, -0.3, 0.12, 180.0, 360.0, NULL, NULL, NULL),
    (4, 3, 'text', -0.06, 0.5, NULL, NULL, NULL, 0.14, 0.12, 'N');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (4, 0, 0, 0.0, -0.45), (4, 0, 1, 0.0, 0.33),
    (4, 1, 0, -0.1, 0.18), (4, 1, 1, 0.0, 0.33), (4, 1, 2, 0.1, 0.18);

-- 5: a solid wedge over a filled disc, with "北" on top and "南" below.
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, filled, height_ratio, width_ratio, text) VALUES
    (5, 0, 'circle', 0.0, -0.02, 0.12, 1, NULL, NULL, NULL),
    (5, 1, 'polygon', NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (5, 2, 'polygon', NULL, NULL, NULL, 0, NULL, NULL, NULL),
    (5, 3, 'text', -0.07, 0.5, NULL, NULL, 0.14, 0.14, '北'),
    (5, 4, 'text', -0.05, -0.36, NULL, NULL, 0.1, 0.1, '南');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (5, 1, 0, 0.0, 0.34), (5, 1, 1, -0.1, -0.02), (5, 1, 2, 0.1, -0.02), (5, 1, 3, 0.0, 0.34),
    (5, 2, 0, -0.1, -0.02), (5, 2, 1, 0.0, -0.3), (5, 2, 2, 0.1, -0.02);

-- 6: a double ring with an eight-pointed star, the main points filled, and "北".
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, start_angle, end_angle, filled, height_ratio, width_ratio, text) VALUES
    (6, 0, 'circle', 0.0, -0.06, 0.34, NULL, NULL, 0, NULL, NULL, NULL),
    (6, 1, 'circle', 0.0, -0.06, 0.28, NULL, NULL, 0, NULL, NULL, NULL),
    (6, 2, 'polygon', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
    (6, 3, 'polygon', NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (6, 4, 'polygon', NULL, NULL, NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (6, 5, 'arc', 0.0, -0.06, 0.4, 80.0, 100.0, NULL, NULL, NULL, NULL),
    (6, 6, 'text', -0.07, 0.5, NULL, NULL, NULL, NULL, 0.13, 0.14, '北');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (6, 2, 0, 0.2, 0.14), (6, 2, 1, 0.04, -0.02), (6, 2, 2, 0.2, -0.26), (6, 2, 3, -0.04, -0.1),
    (6, 2, 4, -0.2, -0.26), (6, 2, 5, -0.04, -0.02), (6, 2, 6, -0.2, 0.14), (6, 2, 7, 0.04, -0.1),
    (6, 2, 8, 0.2, 0.14),
    (6, 3, 0, 0.0, 0.34), (6, 3, 1, 0.05, -0.06), (6, 3, 2, -0.05, -0.06), (6, 3, 3, 0.0, 0.34),
    (6, 4, 0, 0.34, -0.06), (6, 4, 1, 0.0, -0.01), (6, 4, 2, -0.34, -0.06), (6, 4, 3, 0.0, -0.11),
    (6, 4, 4, 0.34, -0.06);

-- 7: a slim feathered arrow: a filled head, a shaft and fletching, a ring at the tail, "N".
INSERT INTO narrow_item (style_no, seq, kind, x, y, radius, filled, height_ratio, width_ratio, text) VALUES
    (7, 0, 'polygon', NULL, NULL, NULL, 1, NULL, NULL, NULL),
    (7, 1, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7, 2, 'line', NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7, 3, 'circle', 0.0, -0.42, 0.04, 0, NULL, NULL, NULL),
    (7, 4, 'text', -0.06, 0.5, NULL, NULL, 0.14, 0.12, 'N');
INSERT INTO narrow_point (style_no, seq, idx, x, y) VALUES
    (7, 0, 0, 0.0, 0.34), (7, 0, 1, -0.08, 0.12), (7, 0, 2, 0.08, 0.12), (7, 0, 3, 0.0, 0.34),
    (7, 1, 0, 0.0, 0.12), (7, 1, 1, 0.0, -0.38),
    (7, 2, 0, -0.08, -0.36), (7, 2, 1, 0.0, -0.26), (7, 2, 2, 0.08, -0.36);
