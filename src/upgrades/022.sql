-- Version 22: every statement of an account's load, an order's save and a settlement finds the
-- account's rows through an index on what it filters, whatever the planner knows of the tables. A
-- new restaurant's database has no planner statistics until its first close; without them the
-- planner cannot tell a column that picks one account (its table, its invoice number) from one
-- that picks a kind of row, and it took the latter for several of these statements: each then read
-- every sale of the day, every credit of the day or every discount entry, more with every invoice.
-- The day table loses its index by kind of row (a third of the day is of each kind, so it never
-- spared a read of the day), and the invoice's credit and discount rows are found by the invoice
-- number together with the date or the entry's name.
DROP INDEX IF EXISTS ix_Comandas_Concepto;
DROP INDEX IF EXISTS ix_CXPG_IdFactura;
CREATE INDEX IF NOT EXISTS ix_CXPG_IdFactura_Fecha ON CXPG (IdFactura, Fecha);
CREATE INDEX IF NOT EXISTS ix_COMANCYG_IdFactura_NombreProducto ON COMANCYG (IdFactura, NombreProducto);
