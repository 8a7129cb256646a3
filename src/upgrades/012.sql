-- Version 12: an open account's lines are found by table and invoice number together. On a busy day
-- every open line has invoice 0, so the invoice index alone reads the whole day; the server's
-- planner took it for the account read all the same.
CREATE INDEX IF NOT EXISTS ix_Comandas_idMesa_idFactura ON Comandas (idMesa, idFactura);
