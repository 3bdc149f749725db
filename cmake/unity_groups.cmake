# Written by scripts/unity_groups.py: the library sources that compile together in one batch
# (cmake/build_speed.cmake). A source listed nowhere compiles alone. Do not edit by hand;
# run the script again after adding a file or a file-local helper.
huddle_unity_group(core core_boxscore_2
  boxscore/box_score.cpp
  boxscore/box_text_file.cpp
  boxscore/coach_file.cpp
  boxscore/game_export.cpp
  boxscore/player_data_export.cpp
  boxscore/team_stat_sheet.cpp
  boxscore/traditional_box.cpp)
huddle_unity_group(core core_coach_3
  coach/coach_context.cpp
  coach/default_plans.cpp
  coach/game_plan_view.cpp)
huddle_unity_group(core core_common_1
  common/dice.cpp
  common/file_replace.cpp
  common/fixed_text.cpp
  common/own_folder.cpp
  common/paths.cpp
  common/record_file.cpp
  common/report_text.cpp
  common/wav_file.cpp)
huddle_unity_group(core core_display_1
  display/field_display.cpp
  display/video_defense.cpp
  display/video_driver.cpp
  display/video_kicks.cpp
  display/video_play.cpp
  display/video_run.cpp)
huddle_unity_group(core core_display_2
  display/horizontal_field.cpp
  display/lineup_tab_text.cpp
  display/opening_screen.cpp
  display/scoreboard.cpp
  display/video_builders.cpp
  display/video_pass.cpp)
huddle_unity_group(core core_engine_1
  engine/call_changes.cpp
  engine/challenge.cpp
  engine/coin_toss.cpp
  engine/down_distance.cpp
  engine/engine_tallies.cpp
  engine/era_centring.cpp
  engine/film_file.cpp
  engine/fouls.cpp)
huddle_unity_group(core core_engine_3
  engine/fumble_resolution.cpp
  engine/game_leftovers.cpp
  engine/kick_plays.cpp
  engine/period_end.cpp
  engine/play_state.cpp
  engine/score_records.cpp
  engine/ticker.cpp)
huddle_unity_group(core core_engine_7
  engine/game_start.cpp
  engine/injuries.cpp
  engine/pass_yardage.cpp
  engine/play_end.cpp
  engine/play_resolution.cpp
  engine/play_settlement.cpp
  engine/snap_players.cpp)
huddle_unity_group(core core_engine_8
  engine/injury_check.cpp
  engine/kick_common.cpp
  engine/kick_fouls.cpp
  engine/penalty_state.cpp)
huddle_unity_group(core core_game_1
  game/between_play.cpp
  game/clock_exchange.cpp
  game/game_layout.cpp)
huddle_unity_group(core core_game_3
  game/call_box.cpp
  game/computer_game.cpp
  game/film_view.cpp
  game/game_checkpoint.cpp
  game/game_window_commands.cpp
  game/net_messages.cpp
  game/play_call.cpp
  game/play_clock.cpp)
huddle_unity_group(core core_game_4
  game/checkpoint_checks.cpp
  game/poor_call.cpp
  game/scenario_setup.cpp
  game/scheduled_game.cpp)
huddle_unity_group(core core_game_17
  game/penalty_view.cpp
  game/session_parts.cpp)
huddle_unity_group(core core_league_1
  league/agents.cpp
  league/agents_convert.cpp
  league/default_ratings.cpp
  league/divisions.cpp
  league/era_rows.cpp
  league/era_table.cpp
  league/era_values.cpp
  league/league.cpp)
huddle_unity_group(core core_league_2
  league/league_list.cpp
  league/league_load.cpp
  league/parks.cpp
  league/phrase_file.cpp
  league/pictures.cpp
  league/player_repair.cpp
  league/player_value.cpp
  league/program_settings.cpp)
huddle_unity_group(core core_league_3
  league/quoted_items.cpp
  league/ratings_converter.cpp
  league/rules_file.cpp
  league/rules_record.cpp
  league/schedule.cpp
  league/setup.cpp
  league/small_files.cpp
  league/team_verify.cpp)
huddle_unity_group(core core_league_4
  league/stadium_pictures.cpp
  league/vocabulary.cpp)
huddle_unity_group(core core_model_1
  model/coach_records.cpp
  model/default_phrases.cpp
  model/film.cpp
  model/game.cpp
  model/game_plan.cpp
  model/history_rates.cpp
  model/lineups.cpp
  model/narration_lines.cpp)
huddle_unity_group(core core_model_2
  model/player_records.cpp
  model/roster_file.cpp
  model/scout_log.cpp
  model/team_misc.cpp
  model/team_record.cpp
  model/team_slots.cpp)
huddle_unity_group(core core_narration_2
  narration/kick_narration.cpp
  narration/pass_narration.cpp
  narration/teller.cpp
  narration/throw_narration.cpp
  narration/try_weather_lines.cpp)
huddle_unity_group(core core_netplay_1
  netplay/address_book.cpp
  netplay/client_calls.cpp
  netplay/game_transfer.cpp
  netplay/net_coach_calls.cpp
  netplay/net_game.cpp
  netplay/net_lineups.cpp
  netplay/net_play.cpp
  netplay/play_results.cpp)
huddle_unity_group(core core_netplay_2
  netplay/receive_queue.cpp
  netplay/turn_control.cpp)
huddle_unity_group(core core_offseason_5
  offseason/draft_order.cpp
  offseason/name_tables.cpp)
huddle_unity_group(core core_season_1
  season/autoplay.cpp
  season/league_notebook.cpp
  season/report_rules.cpp)
huddle_unity_group(core core_season_2
  season/calibration.cpp
  season/league_model.cpp
  season/league_reports.cpp
  season/league_zip.cpp
  season/packages.cpp
  season/park_editor.cpp
  season/report_mail.cpp
  season/report_output.cpp)
huddle_unity_group(core core_season_3
  season/league_folders.cpp
  season/news.cpp
  season/report_print.cpp
  season/report_save.cpp
  season/season_install.cpp
  season/year_advancement.cpp)
huddle_unity_group(core core_season_8
  season/roster_import.cpp
  season/roster_reports.cpp)
huddle_unity_group(core core_stats_1
  stats/awards.cpp
  stats/big_games.cpp
  stats/leaders_panel.cpp
  stats/record_editing.cpp
  stats/week_reports.cpp)
huddle_unity_group(core core_teamreports_1
  teamreports/analysis_board.cpp
  teamreports/team_games.cpp)
huddle_unity_group(core core_teamreports_2
  teamreports/formation_analysis.cpp
  teamreports/website.cpp)
huddle_unity_group(core core_teams_1
  teams/lineup_changes.cpp
  teams/lineup_texts.cpp
  teams/player_usage.cpp
  teams/roster_rules.cpp
  teams/team_menu.cpp
  teams/team_operations.cpp
  teams/team_pictures.cpp)
huddle_unity_group(core core_teams_2
  teams/player_card.cpp
  teams/usage_outlook.cpp)
huddle_unity_group(ui ui_app_1
  app/demo_league.cpp
  app/fb_about.cpp
  app/main_window.cpp
  app/main_window_developer.cpp
  app/main_window_exchange.cpp
  app/main_window_game_openers.cpp
  app/main_window_games.cpp
  app/main_window_players.cpp)
huddle_unity_group(ui ui_app_2
  app/main_window_folders.cpp
  app/main_window_reports.cpp
  app/main_window_season.cpp
  app/main_window_stats.cpp
  app/main_window_team_reports.cpp
  app/message_box.cpp
  app/program_folder.cpp
  app/startup.cpp)
huddle_unity_group(ui ui_boxscore_ui_1
  boxscore/ui/box_score_view.cpp
  boxscore/ui/exchange_folder.cpp
  boxscore/ui/export_coaches_form.cpp
  boxscore/ui/export_games_form.cpp
  boxscore/ui/export_league_data_form.cpp
  boxscore/ui/import_coaches_form.cpp
  boxscore/ui/import_games_form.cpp)
huddle_unity_group(ui ui_coach_ui_1
  coach/ui/coach_openers.cpp
  coach/ui/depth_chart_window.cpp
  coach/ui/quick_sub_window.cpp)
huddle_unity_group(ui ui_common_ui_1
  common/ui/browser.cpp
  common/ui/folder_list.cpp
  common/ui/input_rules.cpp
  common/ui/mailer.cpp
  common/ui/picture_view.cpp
  common/ui/report_grid.cpp
  common/ui/sound_player.cpp
  common/ui/waiter.cpp)
huddle_unity_group(ui ui_display_ui_1
  display/ui/field_widget.cpp
  display/ui/opening_screen_panel.cpp)
huddle_unity_group(ui ui_game_ui_1
  game/ui/between_plays.cpp
  game/ui/clock_management.cpp
  game/ui/coin_toss.cpp
  game/ui/fb_replay_challenge.cpp
  game/ui/game_network.cpp
  game/ui/question_widgets.cpp
  game/ui/resume_choices.cpp
  game/ui/ticker_form.cpp)
huddle_unity_group(ui ui_game_ui_2
  game/ui/call_area.cpp
  game/ui/fb_film.cpp
  game/ui/fb_game_teams.cpp
  game/ui/game_form.cpp
  game/ui/game_form_parts.cpp
  game/ui/opening_picture.cpp
  game/ui/poor_call_warning.cpp
  game/ui/referee.cpp)
huddle_unity_group(ui ui_game_ui_3
  game/ui/defense_frame.cpp
  game/ui/lineup_tab_panel.cpp)
huddle_unity_group(ui ui_game_ui_4
  game/ui/field_panel.cpp
  game/ui/game_clock_controls.cpp
  game/ui/game_commands.cpp
  game/ui/game_done_form.cpp
  game/ui/game_window_hooks.cpp)
huddle_unity_group(ui ui_league_ui_1
  league/ui/base_year_window.cpp
  league/ui/league_openers.cpp
  league/ui/verify_team_data_window.cpp)
huddle_unity_group(ui ui_netplay_ui_1
  netplay/ui/fb_address_book.cpp
  netplay/ui/fb_internet_chat.cpp
  netplay/ui/fb_internet_client.cpp
  netplay/ui/fb_internet_host.cpp
  netplay/ui/tcp_transport.cpp)
huddle_unity_group(ui ui_netplay_ui_2
  netplay/ui/fb_internet_call.cpp
  netplay/ui/fb_internet_settings.cpp
  netplay/ui/net_game_seams.cpp
  netplay/ui/net_game_view.cpp
  netplay/ui/net_play_controller.cpp)
huddle_unity_group(ui ui_offseason_ui_1
  offseason/ui/draft_log_dialog.cpp
  offseason/ui/fb_career_tools.cpp
  offseason/ui/fb_draft_general_managers.cpp
  offseason/ui/fb_draft_order.cpp)
huddle_unity_group(ui ui_season_ui_1
  season/ui/autoplay_sked.cpp
  season/ui/disk_choice.cpp
  season/ui/report_header.cpp
  season/ui/report_printing.cpp)
huddle_unity_group(ui ui_season_ui_2
  season/ui/backup_league_form.cpp
  season/ui/blank_league.cpp
  season/ui/fb_copy_database.cpp
  season/ui/fb_install_season_from_zip.cpp
  season/ui/fb_league_notebook.cpp
  season/ui/fb_league_tools.cpp
  season/ui/fb_model.cpp
  season/ui/league_folder_ui.cpp)
huddle_unity_group(ui ui_season_ui_4
  season/ui/fb_zip_league_files.cpp
  season/ui/league_report_items.cpp
  season/ui/mass_autoplay_progress.cpp
  season/ui/news_panel.cpp
  season/ui/report_output_switch.cpp
  season/ui/setup_form.cpp)
huddle_unity_group(ui ui_stats_ui_1
  stats/ui/add_encyclopedia.cpp
  stats/ui/awards_report.cpp
  stats/ui/big_game_form.cpp
  stats/ui/encyclopedia_form.cpp
  stats/ui/game_log_form.cpp
  stats/ui/week_reports_form.cpp)
huddle_unity_group(ui ui_teamreports_ui_1
  teamreports/ui/card_printer.cpp
  teamreports/ui/fb_create_website.cpp
  teamreports/ui/fb_match.cpp
  teamreports/ui/fb_print_player_cards.cpp
  teamreports/ui/fb_scout.cpp
  teamreports/ui/formation_analysis_window.cpp)
huddle_unity_group(ui ui_teams_ui_1
  teams/ui/import_team.cpp
  teams/ui/one_team.cpp
  teams/ui/password_change.cpp
  teams/ui/player_card_window.cpp
  teams/ui/player_edit_openers.cpp
  teams/ui/player_photos.cpp)
huddle_unity_group(ui ui_teams_ui_2
  teams/ui/player_editor.cpp
  teams/ui/player_search.cpp)
