-- Version 25: a discount given on an open account is kept with the account's lines, so that it is
-- still there when the table is opened again, at this station or another, until the account is
-- settled. Before, it lived only on the screen that gave it.
-- DescuentosCuenta: the discount percent of an open account, by each of its order lines.
CREATE TABLE IF NOT EXISTS DescuentosCuenta (
    IdComanda BIGINT PRIMARY KEY,
    Porcentaje DOUBLE PRECISION NOT NULL
);
