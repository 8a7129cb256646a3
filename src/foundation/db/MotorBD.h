#pragma once

// The two database engines the program runs on.
enum class MotorBD { SQLite, PostgreSQL };
