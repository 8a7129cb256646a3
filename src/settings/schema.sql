-- Settings store. Every setting of the installation is a row of XX0100, found by its key
-- NOMBRE, which is not unique: a few families keep several rows under one key (agreement
-- discount days, payment methods "Medios de Pago Tarjeta", units of measure) told apart by
-- DESCRIPCION and VR. Other subsystems join these rows in their own queries (tax rows
-- "Impuesto1".."Impuesto8" by DESCRIPCION, payment methods by VR, happy-hour and agreement
-- categories by NOMBRE or DESCRIPCION), so the meaning of the columns is shared by all.
--
-- DESCRIPCION is the value; a long value (invoice headers and footers) is kept as pieces
-- of 50 characters under the key, a blank and the piece number from 1.
-- VR is a second value (tax rate, backup printer, payment method order code, hour range);
-- an ordinary update leaves a single blank in it. Vr2 is a percentage (agreement discount
-- days, payment method discount). visible is a 0/1 switch whose sense depends on the row:
-- print this item in the document header or footer, payment method active, happy hour on.
-- Usuario, acceso and Imagen are used by payment methods only (who a payment is charged to,
-- cashier access mark "X", button picture).
-- Id is ours: it lets a row read for update be written back; the whole table, Id included,
-- is replicated as table code 26 and nothing joins on Id.
-- XX0100: the settings table, one row per setting key or per member of a list family.
CREATE TABLE XX0100 (
    NOMBRE TEXT,
    DESCRIPCION TEXT,
    VR TEXT,
    Vr2 DOUBLE PRECISION,
    visible INTEGER DEFAULT 0,
    Usuario TEXT,
    acceso TEXT,
    Imagen @BINARY@,
    Id @IDENTITY@
);

CREATE INDEX ix_XX0100_NOMBRE ON XX0100 (NOMBRE);
CREATE INDEX ix_XX0100_DESCRIPCION ON XX0100 (DESCRIPCION);
CREATE INDEX ix_XX0100_VR ON XX0100 (VR);
