-- SPDX-License-Identifier: GPL-3.0-or-later
-- SPDX-FileCopyrightText: The qtx-basic developers
--
-- The table that qtx-basic's readout stations write every card into, once:
-- qtx-basic-cli database init CONNINFO runs this file, as the event's
-- administrator. It can run again: what is there already stays. The stations
-- need only INSERT and SELECT on qtx_readout, and SELECT on qtx_schema_version.
-- Every row inserted sends NOTIFY qtx_readout with the payload
-- {"station": "<station>", "record": <record>} in the same transaction.

BEGIN;

CREATE TABLE IF NOT EXISTS qtx_schema_version (
    -- One row only.
    one boolean PRIMARY KEY DEFAULT true CHECK (one),
    version integer NOT NULL
);
INSERT INTO qtx_schema_version (version) VALUES (1) ON CONFLICT (one) DO NOTHING;

CREATE TABLE IF NOT EXISTS qtx_readout (
    -- The station's data folder's id, made at random once; with record the key.
    station text NOT NULL,
    -- The station's record number, never the same twice in one data folder.
    record bigint NOT NULL,
    -- The station's name, as the operator gave it (the computer's by default).
    station_name text NOT NULL,
    card_number integer NOT NULL,
    -- The station's clock when the card was read, with its offset from UTC.
    read_at timestamptz NOT NULL,
    -- [{"code": "S", "time": "10:00:00"}, {"code": "31", "time": "10:05:12"}, ...]:
    -- S the start, F the finish, any other code its number.
    punches jsonb NOT NULL,
    -- The line the event-centre result format writes, without its line end.
    event_centre_line text NOT NULL,
    inserted_at timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (station, record)
);
CREATE INDEX IF NOT EXISTS qtx_readout_card ON qtx_readout (card_number, read_at);

COMMIT;
