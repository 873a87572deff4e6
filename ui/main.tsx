import { render } from "preact";
import { SettingsApp } from "./frame/settings_app";

const root = document.getElementById("app");
if (root) render(<SettingsApp />, root);
