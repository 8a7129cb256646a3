-- Table map of the order-taking screen. Only the map designer writes these two tables,
-- always replacing the whole map; neither table is replicated.
-- Positions and sizes are twips on a 9000 x 7500 design surface, origin top left.

-- A table names its zone by the zone's position in this list, so the list must be read
-- back in the order it was written: readers order by Orden, which grows with each insert.
-- ZONAS: the zones (floors, rooms, terraces) of the business, one row per zone.
CREATE TABLE ZONAS (
    id TEXT,
    nombre TEXT,
    Orden @IDENTITY@
);

-- posicionX is the distance from the top edge, posicionY the distance from the left edge.
-- idmesa is free text and not unique: it is the account id the table's order lines carry.
-- MESAS: the dining tables placed on the map, one row per table with its zone, place and size.
CREATE TABLE MESAS (
    idmesa TEXT,
    Zona INTEGER,
    posicionX DOUBLE PRECISION,
    posicionY DOUBLE PRECISION,
    Alto DOUBLE PRECISION,
    ancho DOUBLE PRECISION,
    Orden @IDENTITY@
);

CREATE INDEX ix_MESAS_Zona ON MESAS (Zona);
