-- Version 28: the invoice history shows each invoice at the time of its last settlement row, read
-- by day and invoice beside its list. The index of dates and concepts found those rows but fetched
-- each from the table; this index holds what that read takes, in its order, so a year's settlement
-- rows are read from the index alone and not sorted. Concepto is in the key although the index
-- holds one concept: SQLite reads from an index alone only when it holds every column the
-- statement names.
CREATE INDEX IF NOT EXISTS ix_CONGEN_Cobros ON CONGEN (Fecha, Concepto, idFactura, IDCOMANDA, Hora)
    WHERE Concepto = 'Caja Recibido';
