-- Version 27: a supplier's withholding rates typed in its form are kept. Before, the form said it
-- saved them while no column held them, and the purchase never proposed a withholding from them.
-- TasasTercero: the withholding rates of a supplier.
CREATE TABLE IF NOT EXISTS TasasTercero (
    idTercero INTEGER PRIMARY KEY,
    IcaP DOUBLE PRECISION NOT NULL,
    RteFteP DOUBLE PRECISION NOT NULL
);
