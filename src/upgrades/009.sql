-- Version 9: KontaMapa keeps the voucher lines that the map-driven daily voucher wrote, so that a
-- second run on one date replaces them instead of posting them twice. Harmless when run again.
CREATE TABLE IF NOT EXISTS KontaMapa (
    IdKonta BIGINT PRIMARY KEY,
    NumeroComp TEXT
);

CREATE INDEX IF NOT EXISTS ix_KontaMapa_NumeroComp ON KontaMapa (NumeroComp);
