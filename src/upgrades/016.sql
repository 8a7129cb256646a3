-- Version 16: the day close looks for the debit and credit notes not yet posted (their time marked
-- with a closing "%%") among the running accounts; this index holds only those rows, so the close
-- no longer reads every row of the accounts' history.
CREATE INDEX IF NOT EXISTS ix_CXPG_NotasSinAsentar ON CXPG (Concepto, NombreProducto, IdComanda)
    WHERE SUBSTR(Hora, LENGTH(Hora) - 1) = '%%';
